// The value cipher shared by the encrypter and the decrypter: AES-256-CBC without the cipher's
// own padding (the format fills values itself) and standard Base64 (RFC 4648, "=" fill).
// Pure functions over their arguments; safe from any thread.
#pragma once

#include <string>
#include <string_view>

#include "platform/error.hpp"

namespace bc2pg::vlot {

// `data` (a multiple of 16 bytes) encrypted or decrypted under a 32-byte key and 16-byte vector.
Result<std::string> aes_256_cbc(bool encrypt, std::string_view key, std::string_view iv,
                                std::string_view data);
// The standard Base64 text of `data`.
std::string base64_encode(std::string_view data);
// The bytes of a standard Base64 text; fails with "illegal base64 data at input byte %d".
Result<std::string> base64_decode(std::string_view text);

}  // namespace bc2pg::vlot
