/*
 * Implements the three option kinds and their factories. For a list option, To_aliases splits the
 * written list into short values and verbose names, and New_option_list puts both into
 * valid_options. Set_value maps a verbose name onto its short value before checking membership,
 * and Is_valid checks the stored value against the same set. Is_valid also catches a required
 * option left unset.
 */
#include "options/option_validator.hpp"

#include <algorithm>
#include <cctype>

#include "platform/text.hpp"

namespace bc2pg {

namespace {

bool equal_ignoring_case(const std::string& a, const std::string& b) {
  // Sizes are compared first, so std::equal never reads past b. Bytes are folded one at a time, so
  // only ASCII letters match across case.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

}  // namespace

Status String_option::Is_valid() const {
  if (Required && Value.empty()) return fail(Valid_hint());
  return {};
}

Status String_option::Set_value(const std::string& text) {
  Value = text;
  return {};
}

std::string String_option::Valid_hint() const {
  if (Required) return Name + " is required";
  return Name + " is optional";
}

Status Int_option::Is_valid() const {
  // A required integer cannot be 0, since 0 is also the value it holds when never set.
  if (Required && Value == 0) return fail(Valid_hint());
  return {};
}

Status Int_option::Set_value(const std::string& text) {
  // Empty text restores the default rather than failing. On a parse failure Value keeps its
  // previous number.
  if (text.empty()) {
    Value = Default_value;
    return {};
  }
  auto parsed = parse_int64(text);
  if (!parsed)
    return fail(Error::wrap(Name + " must be an integer: " + parsed.error().message(), parsed.error()));
  Value = *parsed;
  return {};
}

std::string Int_option::Valid_hint() const {
  if (Required) return Name + " must be a non-zero integer";
  return Name + " is an optional integer";
}

Status List_option::Is_valid() const {
  const std::string& value = String_option.Value;
  if (!value.empty()) {
    // The match is exact and case-sensitive. A verbose name also passes here, because a default
    // may be stored in that form.
    if (valid_options.contains(value)) return {};
    return fail(Valid_hint());
  }
  if (String_option.Required) return fail(Valid_hint());
  return {};
}

Status List_option::Set_value(const std::string& text) {
  std::string trimmed = trim_space(text);
  std::string candidate = trimmed;
  // With "f:full, i:incremental", " FULL " trims to "FULL", matches "full" and stores "f". "F"
  // matches no verbose name and then fails, since short values must match exactly. The first alias
  // with a matching verbose name wins.
  for (const bc2pg::Alias& alias : Aliases) {
    if (!alias.Description.empty() && equal_ignoring_case(alias.Description, trimmed)) {
      candidate = alias.Alias;
      break;
    }
  }
  // Text that is empty after trimming passes only when the list holds an empty piece, as "a,,b"
  // does.
  if (!valid_options.contains(candidate)) return fail(Valid_hint());
  String_option.Value = candidate;
  return {};
}

std::string List_option::Valid_hint() const {
  std::vector<std::string> short_values;
  std::vector<std::string> verbose_names;
  for (const bc2pg::Alias& alias : Aliases) {
    short_values.push_back(alias.Alias);
    if (!alias.Description.empty()) verbose_names.push_back(alias.Description);
  }
  // For an optional "f:full, i" this gives "<name> is optional, but if provided must be one of the
  // following: f, i. Or use the verbose names: full".
  std::string hint = String_option.Name + " is ";
  hint += String_option.Required ? "required to be one of the following: "
                                 : "optional, but if provided must be one of the following: ";
  hint += join(short_values, ", ");
  if (!verbose_names.empty()) hint += ". Or use the verbose names: " + join(verbose_names, ", ");
  return hint;
}

std::vector<Alias> To_aliases(const std::string& options_csv) {
  std::vector<Alias> aliases;
  if (options_csv.empty()) return aliases;
  size_t start = 0;
  while (true) {
    // Each comma ends a piece, so a trailing comma yields a last alias whose short value is empty.
    size_t comma = options_csv.find(',', start);
    std::string piece =
        trim_space(options_csv.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    // Only the first colon splits: "a:b:c" gives short value "a" and verbose name "b:c".
    size_t colon = piece.find(':');
    if (colon == std::string::npos)
      aliases.push_back({piece, ""});
    else
      aliases.push_back({trim_space(piece.substr(0, colon)), trim_space(piece.substr(colon + 1))});
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return aliases;
}

std::unique_ptr<List_option> New_option_list(const std::string& name, const std::string& description,
                                             const std::string& options_csv) {
  auto option = std::make_unique<List_option>();
  option->String_option.Name = name;
  option->String_option.Description = description;
  option->Aliases = To_aliases(options_csv);
  for (const Alias& alias : option->Aliases) {
    // Duplicate values collapse in the set, while Aliases keeps them for the hint.
    option->valid_options.insert(trim_space(alias.Alias));
    if (!alias.Description.empty()) option->valid_options.insert(trim_space(alias.Description));
  }
  return option;
}

std::unique_ptr<List_option> New_option_list_with_default(const std::string& name,
                                                          const std::string& description,
                                                          const std::string& options_csv,
                                                          const std::string& default_value) {
  auto option = New_option_list(name, description, options_csv);
  // The default is stored as written, neither trimmed nor mapped to a short value, and it is
  // checked only when Is_valid runs.
  if (!default_value.empty()) {
    option->String_option.Value = default_value;
    option->String_option.Default_value = default_value;
  }
  return option;
}

std::unique_ptr<List_option> New_required_option_list(const std::string& name, const std::string& description,
                                                      const std::string& options_csv) {
  auto option = New_option_list(name, description, options_csv);
  option->String_option.Required = true;
  return option;
}

std::unique_ptr<String_option> New_option_string(const std::string& name, const std::string& description) {
  auto option = std::make_unique<String_option>();
  option->Name = name;
  option->Description = description;
  return option;
}

std::unique_ptr<Int_option> New_option_int(const std::string& name, const std::string& description) {
  auto option = std::make_unique<Int_option>();
  option->Name = name;
  option->Description = description;
  return option;
}

}  // namespace bc2pg
