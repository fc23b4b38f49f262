// COPY's text format for one field, as the table engine writes a page's rows for the server.
// Pure function; safe from any thread.
#pragma once

#include <string>
#include <string_view>

namespace bc2pg {

// Writes `v` at `out` as one field of COPY's text format (backslash, tab, line feed and carriage
// return escaped), into room for `2 * v.size()` bytes; returns its end. NULL is written by the
// caller as "\\N".
char* write_copy_text(char* out, std::string_view v);
// The same appended to `out`.
void append_copy_text(std::string& out, std::string_view v);
// Appends `v` in its shortest form that reads back as the same double.
void append_shortest_double(std::string& out, double v);
// The same form written at `out`, into room for `shortest_double_room` bytes; returns its end.
constexpr size_t shortest_double_room = 32;
char* write_shortest_double(char* out, double v);
// Whether a JSON number literal is already that form of the double it reads as (so it can be
// sent as it stands): a nonzero decimal without exponent, of at most 15 digits (so that no other
// digits as short read back the same), no zero ending its fraction, and no longer than its
// significant digits in scientific form, which the shortest form would take instead.
bool is_shortest_double_text(std::string_view literal);
// Appends `bytes` as lower-case hex digits, two a byte (bytea's hex form without its "\\x").
void append_hex(std::string& out, std::string_view bytes);
// The same written at `out`, into room for `2 * bytes.size()` bytes; returns its end.
char* write_hex(char* out, std::string_view bytes);

}  // namespace bc2pg
