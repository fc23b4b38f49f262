// The escapes that a log line's quoted values and a JSON string share: quote, backslash, line
// feed, carriage return and tab. Each writer adds its own form for the other control bytes.
// Pure functions; safe from any thread.
#pragma once

#include <string_view>

namespace bc2pg {

// The two-character escape of `c` ("\"" becomes \", and \\, \n, \r, \t), or an empty view when
// `c` is none of the five.
constexpr std::string_view short_escape(unsigned char c) {
  switch (c) {
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      return {};
  }
}

}  // namespace bc2pg
