#include "vlot/cipher.hpp"

#include <openssl/evp.h>

#include <memory>
#include <vector>

namespace bc2pg::vlot {

namespace {

bool is_base64_char(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::unexpected<Error> illegal_at(size_t position) {
  return fail("illegal base64 data at input byte " + std::to_string(position));
}

}  // namespace

Result<std::string> aes_256_cbc(bool encrypt, std::string_view key, std::string_view iv,
                                std::string_view data) {
  if (key.size() != 32 || iv.size() != 16) return fail("invalid key or initialisation vector length");
  if (data.size() % 16 != 0) return fail("data is not a multiple of the block size");
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                      EVP_CIPHER_CTX_free);
  if (!ctx) return fail("cannot create cipher context");
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1 ||
      EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
    return fail("cannot initialise the cipher");
  std::string out(data.size() + 16, '\0');
  int written = 0;
  int final_written = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(data.data()),
                       static_cast<int>(data.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), o + written, &final_written) != 1)
    return fail("cipher operation failed");
  out.resize(static_cast<size_t>(written + final_written));
  return out;
}

std::string base64_encode(std::string_view data) {
  if (data.empty()) return "";
  std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

Result<std::string> base64_decode(std::string_view text) {
  // EVP_DecodeBlock neither rejects misplaced fill nor reports it, so the text is checked first.
  size_t fill = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '=') {
      // Fill may only close the last quantum, at most two characters of it.
      if (i < text.size() - 2 || (i % 4) < 2) return illegal_at(i);
      if (i == text.size() - 2 && text[i + 1] != '=') return illegal_at(i);
      ++fill;
      continue;
    }
    if (!is_base64_char(c) || fill > 0) return illegal_at(i);
  }
  if (text.size() % 4 != 0) return illegal_at(text.size() - text.size() % 4);
  if (text.empty()) return std::string();
  std::string out(text.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return illegal_at(0);
  out.resize(static_cast<size_t>(n) - fill);
  return out;
}

}  // namespace bc2pg::vlot
