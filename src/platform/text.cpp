/*
 * Parses signed 64-bit decimal integers with errors that quote the whole input, and trims a
 * caller-chosen set of bytes from both ends of a text.
 */
#include "platform/text.hpp"

#include <charconv>
#include <string>

namespace bc2pg {

Result<int64_t> parse_int64(std::string_view text) {
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  // Every failure quotes the text as passed, sign included.
  auto reason = [&](const char* why) { return fail("parsing \"" + std::string(text) + "\": " + why); };
  // A lone sign such as "-" leaves no digits and fails here, as does the empty text.
  if (digits.empty()) return reason("invalid syntax");
  for (char c : digits)
    if (c < '0' || c > '9') return reason("invalid syntax");
  // Parsing the magnitude with its sign keeps INT64_MIN reachable.
  std::string signed_digits;
  if (negative) signed_digits += '-';
  signed_digits.append(digits);
  int64_t value = 0;
  // Only an optional '-' goes to from_chars, which would reject a leading '+': "+7" is read as
  // "7".
  auto [end, ec] = std::from_chars(signed_digits.data(), signed_digits.data() + signed_digits.size(), value);
  if (ec == std::errc::result_out_of_range) return reason("value out of range");
  if (ec != std::errc() || end != signed_digits.data() + signed_digits.size())
    return reason("invalid syntax");
  return value;
}

std::string trim_space(std::string_view text, std::string_view blanks) {
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return "";
  // find_last_not_of cannot give npos here, since a non-blank byte exists at index first.
  return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

}  // namespace bc2pg
