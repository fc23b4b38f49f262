// The command-line parser beneath the option list: text-valued options written "-name value",
// "-name=value" or with two dashes; parsing stops at the first argument that is not an option.
// Used once, on the main thread.
#pragma once

#include <string>
#include <vector>

namespace bc2pg {

class Flag_parser {
 public:
  enum class Outcome { parsed, help, failed };

  explicit Flag_parser(std::string program_name) : program_name_(std::move(program_name)) {}

  // Registers an option; its value is `default_value` until an argument sets it.
  void define(const std::string& name, const std::string& default_value, const std::string& usage);
  // Reads `args` (the arguments after the program's own name). An option given twice keeps its
  // last value. On `failed`, error_text() says why.
  Outcome parse(const std::vector<std::string>& args);
  // The value held for a registered option ("" for an unknown name).
  std::string value(const std::string& name) const;
  const std::string& error_text() const { return error_; }
  // "Usage of <program>:" and every option with its usage text and, when not empty, its default.
  std::string usage() const;

 private:
  struct flag {
    std::string name;
    std::string default_value;
    std::string usage;
    std::string value;
  };
  flag* find(const std::string& name);

  std::string program_name_;
  std::vector<flag> flags_;
  std::string error_;
};

}  // namespace bc2pg
