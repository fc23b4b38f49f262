/*
 * Runs AES-256-CBC in either direction through OpenSSL's EVP interface, with the cipher's padding
 * turned off so that output length equals input length in whole blocks.
 */
#include "vlot/cipher.hpp"

#include <openssl/evp.h>

#include <memory>

namespace bc2pg::vlot {

Result<std::string> aes_256_cbc(bool encrypt, std::string_view key, std::string_view iv,
                                std::string_view data) {
  // Lengths are checked before OpenSSL reads the key and vector.
  if (key.size() != 32 || iv.size() != 16) return fail("invalid key or initialisation vector length");
  if (data.size() % 16 != 0) return fail("data is not a multiple of the block size");
  // The context is freed on every return path.
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                      EVP_CIPHER_CTX_free);
  if (!ctx) return fail("cannot create cipher context");
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1 ||
      EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
    return fail("cannot initialise the cipher");
  // One spare block of room for whatever the update call may write.
  std::string out(data.size() + 16, '\0');
  int written = 0;
  int final_written = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(data.data()),
                       static_cast<int>(data.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), o + written, &final_written) != 1)
    return fail("cipher operation failed");
  // Cut to the bytes actually written.
  out.resize(static_cast<size_t>(written) + static_cast<size_t>(final_written));
  return out;
}

}  // namespace bc2pg::vlot
