// Pieces of a compact JSON writer, shared by the page clean-up and the rejected-row JSON.
// Pure functions; callers own the output buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bc2pg::json {

// Appends `v` as a JSON string literal. Quote, backslash and control characters are escaped;
// with `html_safe` also "<", ">" and "&" (as \u003c, \u003e, \u0026). U+2028 and U+2029 are
// always escaped; an invalid UTF-8 byte is written as U+FFFD.
void append_string(std::string& out, std::string_view v, bool html_safe);

// Appends a double in its shortest round-trip form: plain decimal digits (no fraction for an
// integral value) when 1e-6 <= |v| < 1e21 or v is 0, else exponent form ("1e-7", "1.5e+21").
// From 2^53 on, the shortest digits are followed by zeros ("-9223372036854776000" for -2^63).
void append_double(std::string& out, double v);
// The same text written into `buf`, which holds at least double_buffer_size bytes; returns its end.
inline constexpr size_t double_buffer_size = 64;
char* write_double(char* buf, double v);

void append_int(std::string& out, int64_t v);

}  // namespace bc2pg::json
