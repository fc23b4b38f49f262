#include "config/env.hpp"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "platform/text.hpp"
#include "vlot/decrypter.hpp"

namespace bc2pg {

namespace {

[[noreturn]] void stop_run(const std::string& message) {
  std::fputs((message + "\n").c_str(), stderr);
  std::fflush(stderr);
  std::exit(2);
}

std::mutex& decrypter_mutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<Decrypter>& process_decrypter() {
  static std::optional<Decrypter> decrypter;
  return decrypter;
}

}  // namespace

std::string Must_have_env(const std::string& key) {
  const char* value = std::getenv(key.c_str());
  if (value == nullptr || *value == '\0') stop_run("Missing environment variable: " + key);
  return value;
}

int64_t Must_have_env_int(const std::string& key) {
  auto value = parse_int64(Must_have_env(key));
  if (!value) stop_run("Invalid integer value for environment variable: " + key);
  return *value;
}

int64_t Get_env_int(const std::string& key) {
  const char* value = std::getenv(key.c_str());
  if (value == nullptr) return 0;
  return parse_int64(value).value_or(0);
}

Result<std::string> Decrypt_vlot_prop(const std::string& key) {
  std::lock_guard lock(decrypter_mutex());
  std::optional<Decrypter>& decrypter = process_decrypter();
  if (!decrypter) {
    auto made = New_decrypter(Must_have_env("USER_KEY"));
    if (!made) return fail(Error::wrap("error creating decrypter: " + made.error().message(), made.error()));
    decrypter = std::move(*made);
  }
  std::string variable = key.starts_with("S_") ? key : "S_" + key;
  return decrypter->Decrypt_string(Must_have_env(variable));
}

std::string Must_decrypt_vlot_prop(const std::string& key) {
  auto value = Decrypt_vlot_prop(key);
  if (!value) stop_run("error decrypting environment variable: " + value.error().message());
  return std::move(*value);
}

Uid Must_decrypt_vlot_uid(const std::string& key) {
  auto [uid, valid] = New_uid(Must_decrypt_vlot_prop(key));
  // The decrypted text is withheld: it came from an encrypted value.
  if (!valid)
    stop_run("invalid UID: (" + std::to_string(uid.Value().size()) + " bytes, 36 expected) for key: " + key);
  return uid;
}

void Reset_decrypter_for_testing() {
  std::lock_guard lock(decrypter_mutex());
  process_decrypter().reset();
}

}  // namespace bc2pg
