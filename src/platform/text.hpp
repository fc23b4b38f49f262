// Small text helpers shared by the option list, the configuration, the page reader and the
// ledger: decimal integers, trimming and ASCII lower case.
// Pure functions; safe from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/error.hpp"

namespace bc2pg {

// `text` as a signed 64-bit decimal integer with an optional sign and no blanks; fails with
// `parsing "<text>": invalid syntax` or `parsing "<text>": value out of range`.
Result<int64_t> parse_int64(std::string_view text);

// White space: space, tab, line feed, vertical tab, form feed, carriage return.
inline constexpr std::string_view white_space = " \t\n\v\f\r";

// `text` without any byte of `blanks` at either end.
std::string trim_space(std::string_view text, std::string_view blanks = white_space);

// `c` in lower case when it is an ASCII capital letter, else as it is. Names and messages are
// compared so whatever the locale, and bytes beyond ASCII (UTF-8) are never touched.
constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// `text` with its ASCII capital letters in lower case, into `out` (whose content it replaces).
inline void assign_ascii_lower(std::string& out, std::string_view text) {
  out.assign(text);
  for (char& c : out) c = ascii_lower(c);
}

// Whether `a` and `b` are the same once their ASCII capital letters are in lower case.
constexpr bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  return true;
}

}  // namespace bc2pg
