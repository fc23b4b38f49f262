// Command-line options of three kinds (free text, integer, a list of accepted values) behind one
// interface that reports name, description, default and value, takes a value, validates itself
// and describes its accepted values. Built, set and read on the main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/error.hpp"

namespace bc2pg {

class Option_validator {
 public:
  virtual ~Option_validator() = default;
  // The default value as text.
  virtual std::string Get_default() const = 0;
  // The description, also the option's usage text.
  virtual std::string Get_description() const = 0;
  // The name as written on the command line, without its dash.
  virtual std::string Get_name() const = 0;
  // The current value as text.
  virtual std::string Get_value() const = 0;
  // Whether the current value is acceptable; when not, an error whose text is Valid_hint().
  virtual Status Is_valid() const = 0;
  // Takes a value given as text; on failure the value is unchanged.
  virtual Status Set_value(const std::string& text) = 0;
  // The text that describes the accepted values.
  virtual std::string Valid_hint() const = 0;
};

struct String_option : Option_validator {
  std::string Name;
  std::string Description;
  bool Required = false;
  std::string Value;
  std::string Default_value;

  std::string Get_default() const override { return Default_value; }
  std::string Get_description() const override { return Description; }
  std::string Get_name() const override { return Name; }
  std::string Get_value() const override { return Value; }
  Status Is_valid() const override;
  // Stores the text unchanged, blanks included; never fails.
  Status Set_value(const std::string& text) override;
  std::string Valid_hint() const override;
};

struct Int_option : Option_validator {
  std::string Name;
  std::string Description;
  bool Required = false;
  int64_t Value = 0;
  int64_t Default_value = 0;

  std::string Get_default() const override { return std::to_string(Default_value); }
  std::string Get_description() const override { return Description; }
  std::string Get_name() const override { return Name; }
  std::string Get_value() const override { return std::to_string(Value); }
  Status Is_valid() const override;
  // Empty text takes the default; otherwise a decimal integer, else "%s must be an integer: %w".
  Status Set_value(const std::string& text) override;
  std::string Valid_hint() const override;
};

// One accepted value of a list option: the short value that is stored, and the verbose name
// that may be written instead (empty when there is none).
struct Alias {
  std::string Alias;
  std::string Description;
};

struct List_option : Option_validator {
  bc2pg::String_option String_option;  // embedded: name, description, required, value, default
  std::vector<bc2pg::Alias> Aliases;
  std::set<std::string> valid_options;  // every short value and every non-empty verbose name

  std::string Get_default() const override { return String_option.Default_value; }
  std::string Get_description() const override { return String_option.Description; }
  std::string Get_name() const override { return String_option.Name; }
  std::string Get_value() const override { return String_option.Value; }
  Status Is_valid() const override;
  // Trimmed; a verbose name in any case or a short value in its exact case; else the hint.
  Status Set_value(const std::string& text) override;
  std::string Valid_hint() const override;
};

// The aliases of a written list such as "f:full, i:incremental, d:differential".
std::vector<Alias> To_aliases(const std::string& options_csv);

std::unique_ptr<List_option> New_option_list(const std::string& name, const std::string& description,
                                             const std::string& options_csv);
std::unique_ptr<List_option> New_option_list_with_default(const std::string& name,
                                                          const std::string& description,
                                                          const std::string& options_csv,
                                                          const std::string& default_value);
std::unique_ptr<List_option> New_required_option_list(const std::string& name, const std::string& description,
                                                      const std::string& options_csv);
std::unique_ptr<String_option> New_option_string(const std::string& name, const std::string& description);
std::unique_ptr<Int_option> New_option_int(const std::string& name, const std::string& description);

}  // namespace bc2pg
