/*
 * Reads configuration keys from the process environment and turns every unusable key into an error
 * of kind setting. Encrypted keys share one process-wide decrypter. The first encrypted read
 * builds it from USER_KEY under a mutex, and later reads reuse it.
 */
#include "config/env.hpp"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "platform/text.hpp"
#include "vlot/decrypter.hpp"

namespace bc2pg {

namespace {

std::unexpected<Error> setting_error(std::string message) {
  return fail(Error::of_kind(Error_kind::setting, std::move(message)));
}

// The mutex and the decrypter are function-local statics, so each is made on first use. The mutex
// guards every access to the optional.
std::mutex& decrypter_mutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<Decrypter>& process_decrypter() {
  static std::optional<Decrypter> decrypter;
  return decrypter;
}

}  // namespace

Result<std::string> Must_have_env(const std::string& key) {
  const char* value = std::getenv(key.c_str());
  // An empty value counts as missing, so "KEY=" fails the same way as an unset KEY.
  if (value == nullptr || *value == '\0') return setting_error("Missing environment variable: " + key);
  return std::string(value);
}

Result<int64_t> Must_have_env_int(const std::string& key) {
  auto text = Must_have_env(key);
  if (!text) return fail(text.error());
  auto value = parse_int64(*text);
  if (!value) return setting_error("Invalid integer value for environment variable: " + key);
  return *value;
}

int64_t Get_env_int(const std::string& key) {
  const char* value = std::getenv(key.c_str());
  // An unset key, an empty value and text that does not parse all give 0, so callers cannot tell
  // these apart from a real 0.
  if (value == nullptr) return 0;
  return parse_int64(value).value_or(0);
}

Result<std::string> Decrypt_vlot_prop(const std::string& key) {
  std::lock_guard lock(decrypter_mutex());
  std::optional<Decrypter>& decrypter = process_decrypter();
  // A failed construction leaves the optional empty, so the next call tries USER_KEY again.
  if (!decrypter) {
    auto user_key = Must_have_env("USER_KEY");
    if (!user_key) return fail(user_key.error());
    auto made = New_decrypter(*user_key);
    if (!made) return fail(Error::wrap("error creating decrypter: " + made.error().message(), made.error()));
    decrypter = std::move(*made);
  }
  // For example, "KEY" reads S_KEY, and "S_KEY" reads S_KEY too, not S_S_KEY.
  std::string variable = key.starts_with("S_") ? key : "S_" + key;
  auto encrypted = Must_have_env(variable);
  if (!encrypted) return fail(encrypted.error());
  return decrypter->Decrypt_string(*encrypted);
}

Result<std::string> Must_decrypt_vlot_prop(const std::string& key) {
  auto value = Decrypt_vlot_prop(key);
  // Setting errors pass through unchanged, so a missing variable keeps its own message. Any other
  // error is wrapped and given kind setting.
  if (!value && value.error().kind() != Error_kind::setting)
    return fail(
        Error::wrap("error decrypting environment variable: " + value.error().message(), value.error())
            .in_kind(Error_kind::setting));
  return value;
}

void reset_decrypter_for_testing() {
  std::lock_guard lock(decrypter_mutex());
  process_decrypter().reset();
}

}  // namespace bc2pg
