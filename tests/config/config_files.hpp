// A complete configuration for tests: the plain values of every key and the encrypted env file
// that holds them. Header-only.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "config/env.hpp"
#include "config/test_files.hpp"
#include "platform/error.hpp"
#include "vlot/encrypter.hpp"

namespace bc2pg::testing {

inline const std::string test_tenant = "11111111-2222-3333-4444-555555555555";
inline const std::string test_client = "66666666-7777-8888-9999-000000000000";
inline const std::string test_secret = "s3cr3t-Value~with.odd+chars";

// Every key a run reads, plain (the "S_" keys hold the values before encryption).
inline std::map<std::string, std::string> complete_plain_config() {
  return {
      {"LOG_LEVEL", "info"},
      {"S_MS_TENANT_UID", test_tenant},
      {"S_MS_CLIENT_UID", test_client},
      {"S_MS_CLIENT_SECRET", test_secret},
      {"S_PG_CONN_STR", "host=127.0.0.1 dbname=none"},
      {"S_BC_ENVIRONMENT", "sandbox"},
      {"S_BC_COMPANY_UID", "aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee"},
      {"HOST_IP", "10.0.0.1"},
      {"LOCAL_IP", "127.0.0.1"},
      {"GRPC_PORT", "50051"},
      {"FULL_SYNC_LEVEL", "1"},
      {"FULL_SYNC_SCHEDULE", "0 2 * * *"},
      {"INCR_SYNC_LEVEL", "2"},
      {"INCR_SYNC_SCHEDULE", "*/15 * * * *"},
      {"MAX_CONCURRENT", "4"},
      {"MAX_FETCH_SIZE", "0"},
  };
}

// The encrypted env file's text for `plain`: "S_" values encrypted under test_user_key.
inline std::string vlot_text(const std::map<std::string, std::string>& plain) {
  Encrypter encrypter = *New_encrypter(test_user_key);
  std::string text;
  for (const auto& [key, value] : plain) {
    if (!text.empty()) text += '\n';
    text += key + "=" + (key.starts_with("S_") ? *encrypter.Encrypt_string(value) : value);
  }
  return text;
}

// The plain env file's text for `plain`, beginning with the key line.
inline std::string plain_env_text(const std::map<std::string, std::string>& plain) {
  std::string text = "USER_KEY=" + test_user_key + "\n";
  for (const auto& [key, value] : plain) text += key + "=" + value + "\n";
  return text;
}

// The keys of a configuration, for clearing them from the environment of a test.
inline void clear_config_keys(Env_guard& env) {
  for (const auto& [key, value] : complete_plain_config()) env.unset(key);
  for (const char* key : {"USER_KEY", "CONTEXT_TIMEOUT_MINUTES", "SINGLE_PROCESS_TIMEOUT_MINUTES",
                          "RETRY_DELAY_MINUTES", "MS_AUTHORITY_URL", "BC_API_URL"})
    env.unset(key);
}

// A test that reads configuration keys: none of them set but USER_KEY, and the decrypter made
// anew for it.
class Config_keys_test : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_config_keys(env);
    env.set("USER_KEY", test_user_key);
    reset_decrypter_for_testing();
  }
  void TearDown() override { reset_decrypter_for_testing(); }

  Env_guard env;
};

// The text of `result`'s failure when it is of kind setting (the line the run ends with), else
// what it is instead.
template <class T>
std::string setting_error(const Result<T>& result) {
  if (result) return "(no error)";
  if (result.error().kind() != Error_kind::setting)
    return "(not a setting error) " + result.error().message();
  return result.error().message();
}

}  // namespace bc2pg::testing
