// The ordered option list of a run: registers its options with the command-line parser, sets
// and validates them from the arguments, logs what went wrong, and answers value queries.
// Parse is called once per process, on the main thread; afterwards the list is only read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "options/option_validator.hpp"
#include "platform/error.hpp"

namespace bc2pg {

class Options {
 public:
  Options() = default;
  explicit Options(std::vector<std::unique_ptr<Option_validator>> options) : options_(std::move(options)) {}

  void add(std::unique_ptr<Option_validator> option) { options_.push_back(std::move(option)); }

  // Registers, parses `args` (those after the program's name), sets and validates every option;
  // true when nothing failed, else every error is logged as "Option error". Fails without
  // setting any option: for -h / -help with the usage text (help_requested), for an undefined
  // option or a missing value with the reason, a line feed and the usage text (command_line).
  Result<bool> Parse(const std::vector<std::string>& args);
  // The Is_valid errors of the options, in option order.
  bc2pg::Errors Errors() const;
  // Get_value of the first option of that name; "" when none has it.
  std::string Get_value(const std::string& name) const;
  // Get_value read as an integer; "" gives 0; a non-integer is logged and gives 0.
  int64_t Get_int_value(const std::string& name) const;
  // Logs "Option values:" with one "\n  name=value" line per option whose value is not empty.
  void Log_values() const;

  const std::vector<std::unique_ptr<Option_validator>>& all() const { return options_; }

 private:
  std::vector<std::unique_ptr<Option_validator>> options_;
};

}  // namespace bc2pg
