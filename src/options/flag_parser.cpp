/*
 * Keeps the registered options in definition order and fills them from the arguments in one
 * left-to-right pass: parse splits "name=value" or takes the following argument as the value, then
 * stores it in the matching entry, which value() reads back and usage() lists.
 */
#include "options/flag_parser.hpp"

namespace bc2pg {

void Flag_parser::define(const std::string& name, const std::string& default_value,
                         const std::string& usage) {
  // The value starts as the default, so an option never given reads as its default. A second
  // define of a name is shadowed, since lookups return the first match.
  flags_.push_back({name, default_value, usage, default_value});
}

Flag_parser::flag* Flag_parser::find(const std::string& name) {
  for (flag& f : flags_)
    if (f.name == name) return &f;
  return nullptr;
}

std::string Flag_parser::value(const std::string& name) const {
  for (const flag& f : flags_)
    if (f.name == name) return f.value;
  return "";
}

Flag_parser::Outcome Flag_parser::parse(const std::vector<std::string>& args) {
  size_t i = 0;
  while (i < args.size()) {
    const std::string& arg = args[i];
    // A lone "-" or any argument not starting with a dash stops parsing, and the arguments after
    // it stay unread.
    if (arg.size() < 2 || arg[0] != '-') break;
    size_t dashes = 1;
    if (arg[1] == '-') {
      dashes = 2;
      if (arg.size() == 2) break;  // "--" ends the options
    }
    std::string name = arg.substr(dashes);
    if (name.empty() || name[0] == '-' || name[0] == '=') {
      error_ = "bad flag syntax: " + arg;
      return Outcome::failed;
    }
    ++i;
    bool has_value = false;
    std::string value;
    if (size_t eq = name.find('=', 1); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      has_value = true;
    }
    flag* f = find(name);
    if (f == nullptr) {
      // -h and -help ask for help only when no option of that name was defined, and they also do
      // so when written with "=value".
      if (name == "h" || name == "help") return Outcome::help;
      error_ = "flag provided but not defined: -" + name;
      return Outcome::failed;
    }
    // The next argument is taken even when it starts with a dash: "-a -b" sets a to "-b".
    if (!has_value && i < args.size()) {
      value = args[i++];
      has_value = true;
    }
    if (!has_value) {
      error_ = "flag needs an argument: -" + name;
      return Outcome::failed;
    }
    f->value = value;
  }
  return Outcome::parsed;
}

std::string Flag_parser::usage() const {
  std::string text = "Usage of " + program_name_ + ":\n";
  for (const flag& f : flags_) {
    text += "  -" + f.name + " string\n    \t" + f.usage;
    if (!f.default_value.empty()) text += " (default \"" + f.default_value + "\")";
    text += "\n";
  }
  return text;
}

}  // namespace bc2pg
