// Readers of configuration keys in the process environment (filled from the encrypted env file):
// required, optional and encrypted values. Called on the main thread while the run is set up;
// the Must_ functions stop the run (one line on standard error, exit status 2) instead of
// returning an error. The process-wide decrypter is made at the first encrypted value.
#pragma once

#include <cstdint>
#include <string>

#include "identity/uid.hpp"
#include "platform/error.hpp"
#include "config/load_config.hpp"

namespace bc2pg {

// The value of `key`; stops the run with "Missing environment variable: <key>" when it is not
// set or empty.
std::string Must_have_env(const std::string& key);
// The value of `key` as a decimal integer; stops the run when missing or empty, or with
// "Invalid integer value for environment variable: <key>" when it is not an integer.
int64_t Must_have_env_int(const std::string& key);
// The value of `key` as a decimal integer, or 0 when missing, empty or not an integer.
int64_t Get_env_int(const std::string& key);

// The decrypted value of the encrypted key: read from the variable `key` when it begins with
// "S_", else from "S_" followed by `key`. Stops the run when USER_KEY or the variable is missing.
Result<std::string> Decrypt_vlot_prop(const std::string& key);
// Decrypt_vlot_prop; stops the run with "error decrypting environment variable: <reason>".
std::string Must_decrypt_vlot_prop(const std::string& key);
// Must_decrypt_vlot_prop as a Uid; stops the run when the value is not exactly 36 bytes long.
Uid Must_decrypt_vlot_uid(const std::string& key);

// Tests only: forgets the process-wide decrypter so that the next value makes a new one.
void Reset_decrypter_for_testing();

}  // namespace bc2pg
