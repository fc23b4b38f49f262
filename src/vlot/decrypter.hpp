// The decrypter of configuration values, the inverse of the Encrypter: standard Base64, then
// AES-256-CBC, then the removal of well-formed fill bytes.
// Immutable after construction; safe from any thread (every call works on its own buffers).
#pragma once

#include <string>

#include "platform/error.hpp"

namespace bc2pg {

class Decrypter {
 public:
  // The bytes of an encrypted text; "" gives "". Fails with the Base64 reader's reason, or
  // "block size cannot be zero" when the decoded length is not a multiple of 16.
  Result<std::string> Decrypt(const std::string& encrypted) const;
  // The same, as text.
  Result<std::string> Decrypt_string(const std::string& encrypted) const { return Decrypt(encrypted); }

 private:
  friend Result<Decrypter> New_decrypter(const std::string& key_and_iv);
  Decrypter(std::string key, std::string iv) : key_(std::move(key)), iv_(std::move(iv)) {}

  std::string key_;  // 32 bytes
  std::string iv_;   // 16 bytes
};

// Bytes 1-32 are the key, 33-48 the vector; fails with "invalid key_and_iv length".
Result<Decrypter> New_decrypter(const std::string& key_and_iv);

}  // namespace bc2pg
