/*
 * Bridges the option list and the command-line parser. Parse registers each option under its name,
 * with its default text as the parser's starting value. Every option then gets a Set_value call,
 * with its default text when its argument was absent, and then every option is validated.
 */
#include "options/options.hpp"

#include "options/flag_parser.hpp"
#include "platform/log.hpp"
#include "platform/text.hpp"

namespace bc2pg {

Result<bool> Options::Parse(const std::vector<std::string>& args) {
  Flag_parser parser("bc2pg");
  for (const auto& option : options_)
    parser.define(option->Get_name(), option->Get_default(), option->Get_description());
  switch (parser.parse(args)) {
    case Flag_parser::Outcome::parsed:
      break;
    case Flag_parser::Outcome::help:
      return fail(Error::of_kind(Error_kind::help_requested, parser.usage()));
    case Flag_parser::Outcome::failed:
      return fail(Error::of_kind(Error_kind::command_line, parser.error_text() + "\n" + parser.usage()));
  }

  bc2pg::Errors errors;
  for (const auto& option : options_)
    if (auto set = option->Set_value(parser.value(option->Get_name())); !set) errors.push_back(set.error());
  // Validation runs over every option even after a Set_value failure, and it checks the value that
  // the failure left in place.
  for (const auto& option : options_)
    if (auto valid = option->Is_valid(); !valid) errors.push_back(valid.error());
  for (const Error& e : errors) log::error("Option error", {{"error", e}});
  // False means some option failed and has already been logged. Only help requests and parser
  // failures come back as errors.
  return errors.empty();
}

bc2pg::Errors Options::Errors() const {
  bc2pg::Errors errors;
  for (const auto& option : options_)
    if (auto valid = option->Is_valid(); !valid) errors.push_back(valid.error());
  return errors;
}

std::string Options::Get_value(const std::string& name) const {
  for (const auto& option : options_)
    if (option->Get_name() == name) return option->Get_value();
  return "";
}

int64_t Options::Get_int_value(const std::string& name) const {
  // For an integer option this text is its own std::to_string output, so it reads back unchanged.
  std::string value = Get_value(name);
  if (value.empty()) return 0;
  auto parsed = parse_int64(value);
  if (!parsed) {
    log::error("Error converting option to int",
               {{"error", parsed.error()}, {"name", name}, {"value", value}});
    return 0;
  }
  return *parsed;
}

void Options::Log_values() const {
  std::string message = "Option values:";
  for (const auto& option : options_) {
    std::string value = option->Get_value();
    // Integer options always appear here, since their text is never empty.
    if (!value.empty()) message += "\n  " + option->Get_name() + "=" + value;
  }
  log::info(message);
}

}  // namespace bc2pg
