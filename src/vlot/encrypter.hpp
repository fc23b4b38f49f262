// The encrypter of configuration values: fills a value up to whole 16-byte blocks with bytes that
// each hold the fill count, encrypts it with AES-256-CBC and writes it as standard Base64.
// Immutable after construction; safe from any thread.
#pragma once

#include <string>

#include "platform/error.hpp"

namespace bc2pg {

class Encrypter {
 public:
  // The encrypted text of `raw`; a value of 16·k bytes (the empty value included) gets no fill.
  Result<std::string> Encrypt_string(const std::string& raw) const;

 private:
  friend Result<Encrypter> New_encrypter(const std::string& key_and_iv);
  Encrypter(std::string key, std::string iv) : key_(std::move(key)), iv_(std::move(iv)) {}

  std::string key_;  // 32 bytes
  std::string iv_;   // 16 bytes
};

// Bytes 1-32 of `key_and_iv` are the key, bytes 33-48 the vector, taken byte for byte; fails
// with "key_and_iv must be at least 48 bytes long".
Result<Encrypter> New_encrypter(const std::string& key_and_iv);

}  // namespace bc2pg
