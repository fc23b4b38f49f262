// Standard Base64 (RFC 4648, "=" fill) over OpenSSL's codec, for the encrypted env file's values
// and BC's BLOB and media fields. The readers differ only in what they let pass around the
// alphabet. Pure functions; safe from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.hpp"

namespace bc2pg::base64 {

// `data` as Base64 text, appended to `out`.
void append(std::string& out, std::string_view data);
// `data` as Base64 text.
std::string encode(std::string_view data);
// The bytes of a text of whole quanta holding nothing but the alphabet and at most two closing
// "=": fails with "illegal base64 data at input byte <offset>".
Result<std::string> decode(std::string_view text);
// The bytes of a text as a page holds it, into `out`: line feeds and carriage returns anywhere
// are skipped, and the rest must be whole quanta with at most two closing "=". False otherwise.
bool decode_lines(std::string_view text, std::vector<uint8_t>& out);

}  // namespace bc2pg::base64
