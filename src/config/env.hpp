// Configuration readers: values from the process environment (filled from the encrypted env
// file), their decryption, and the loading of the whole configuration record.
// Call from any thread once the configuration is loaded; the Must_ functions stop the run
// (message on standard error, exit status 2) when a value is missing or unusable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/uid.hpp"
#include "platform/error.hpp"
#include "system/config.hpp"

namespace bc2pg {

// The value of `key`; stops the run when it is not set or empty.
std::string Must_have_env(const std::string& key);
// The value of `key` as an integer; stops the run when not set, empty or not an integer.
int64_t Must_have_env_int(const std::string& key);
// The value of `key` as an integer, or `default_value` when not set or empty; stops the run
// when it is set but not an integer.
int64_t Get_env_int(const std::string& key, int64_t default_value);

// The decrypted value of the encrypted setting `key`.
Result<std::string> Decrypt_vlot_prop(const std::string& key);
// The decrypted value of `key`; stops the run when it is missing or cannot be decrypted.
std::string Must_decrypt_vlot_prop(const std::string& key);
// The decrypted value of `key` as a valid Uid; stops the run otherwise.
Uid Must_decrypt_vlot_uid(const std::string& key);

// The env file for `environment` (see Determine_env_file's definition for the choice).
std::string Determine_env_file(const std::string& environment);
// Loads `env_file` into the environment and fills the configuration record.
Result<Config> Load_config(const std::string& env_file);
// As Load_config; stops the run on failure.
Config Must_load_config(const std::string& env_file);

}  // namespace bc2pg
