/*
 * Builds an Encrypter from the first 48 bytes of a key-and-vector text, and turns values into
 * Base64 ciphertext through the shared AES-256-CBC routine.
 */
#include "vlot/encrypter.hpp"

#include "platform/base64.hpp"
#include "vlot/cipher.hpp"

namespace bc2pg {

Result<Encrypter> New_encrypter(const std::string& key_and_iv) {
  if (key_and_iv.size() < 48) return fail("key_and_iv must be at least 48 bytes long");
  return Encrypter(key_and_iv.substr(0, 32), key_and_iv.substr(32, 16));
}

Result<std::string> Encrypter::Encrypt_string(const std::string& raw) const {
  std::string filled = raw;
  // A 5-byte value gets 11 bytes each of value 11; 16 or 0 bytes get none.
  if (size_t rest = raw.size() % 16; rest != 0) filled.append(16 - rest, static_cast<char>(16 - rest));
  auto encrypted = vlot::aes_256_cbc(true, key_, iv_, filled);
  if (!encrypted) return fail(encrypted.error());
  return base64::encode(*encrypted);
}

}  // namespace bc2pg
