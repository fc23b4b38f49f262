// Readers of configuration keys in the process environment (filled from the encrypted env file):
// required, optional and encrypted values. Called on the main thread while the run is set up. A
// key that cannot be used is an error of kind setting, whose text is the line the run ends with.
// The process-wide decrypter is made at the first encrypted value.
#pragma once

#include <cstdint>
#include <string>

#include "platform/error.hpp"

namespace bc2pg {

// The value of `key`; "Missing environment variable: <key>" when it is not set or empty.
Result<std::string> Must_have_env(const std::string& key);
// The value of `key` as a decimal integer; fails when missing or empty, or with
// "Invalid integer value for environment variable: <key>" when it is not an integer.
Result<int64_t> Must_have_env_int(const std::string& key);
// The value of `key` as a decimal integer, or 0 when missing, empty or not an integer.
int64_t Get_env_int(const std::string& key);

// The decrypted value of the encrypted key: read from the variable `key` when it begins with
// "S_", else from "S_" followed by `key`. A missing USER_KEY or variable is Must_have_env's
// error; a value that cannot be decrypted is the decrypter's (of no kind).
Result<std::string> Decrypt_vlot_prop(const std::string& key);
// Decrypt_vlot_prop; a value that cannot be decrypted gives "error decrypting environment
// variable: <reason>".
Result<std::string> Must_decrypt_vlot_prop(const std::string& key);

// Tests only: forgets the process-wide decrypter so that the next value makes a new one.
void reset_decrypter_for_testing();

}  // namespace bc2pg
