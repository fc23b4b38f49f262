// Small text readers shared by the option list and the configuration: decimal integers and
// trimming.
// A pure function; safe from any thread.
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

}  // namespace bc2pg
