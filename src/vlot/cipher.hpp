// The value cipher shared by the encrypter and the decrypter: AES-256-CBC without the cipher's
// own padding (the format fills values itself).
// Pure functions over their arguments; safe from any thread.
#pragma once

#include <string>
#include <string_view>

#include "platform/error.hpp"

namespace bc2pg::vlot {

// `data` (a multiple of 16 bytes) encrypted or decrypted under a 32-byte key and 16-byte vector.
Result<std::string> aes_256_cbc(bool encrypt, std::string_view key, std::string_view iv,
                                std::string_view data);

}  // namespace bc2pg::vlot
