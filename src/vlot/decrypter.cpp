#include "vlot/decrypter.hpp"

#include "platform/base64.hpp"
#include "vlot/cipher.hpp"

namespace bc2pg {

Result<Decrypter> New_decrypter(const std::string& key_and_iv) {
  if (key_and_iv.size() < 48) return fail("invalid key_and_iv length");
  return Decrypter(key_and_iv.substr(0, 32), key_and_iv.substr(32, 16));
}

Result<std::string> Decrypter::Decrypt(const std::string& encrypted) const {
  if (encrypted.empty()) return std::string();
  auto decoded = base64::decode(encrypted);
  if (!decoded) return fail(decoded.error());
  if (decoded->size() % 16 != 0) return fail("block size cannot be zero");
  auto plain = vlot::aes_256_cbc(false, key_, iv_, *decoded);
  if (!plain) return fail(plain.error());
  // Fill is removed only when it is well formed; otherwise the value is taken whole, because a
  // value of whole blocks was encrypted without fill.
  std::string& value = *plain;
  if (!value.empty()) {
    auto n = static_cast<unsigned char>(value.back());
    if (n >= 1 && n <= 15 && n <= value.size()) {
      bool well_formed = true;
      for (size_t i = value.size() - n; i < value.size(); ++i)
        if (static_cast<unsigned char>(value[i]) != n) well_formed = false;
      if (well_formed) value.erase(value.size() - n);
    }
  }
  return std::move(value);
}

}  // namespace bc2pg
