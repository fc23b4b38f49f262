// The choice of the env files of an environment and the loading of the configuration record
// from the encrypted env file. Runs once, on the main thread, before any action starts.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/config.hpp"
#include "platform/error.hpp"

namespace bc2pg {

struct Env_filepaths {
  std::string Env_filepath;   // the plain env file, ".env" or ".env.<environment>"
  std::string Vlot_filepath;  // the encrypted env file, ".vlot" or ".vlot.<environment>"
};

// Both under "config/" when the plain file is there; else the plain file from "../" when it is
// there, with the encrypted file in the working directory; else both in the working directory.
Env_filepaths Determine_env_file(const std::string& environment);

// Makes the token holder of a usage ("bc", "pbi") from the decrypted credentials.
using Token_holder_maker = std::function<Result<std::shared_ptr<Ms_client>>(const std::string& usage)>;

// Loads the encrypted env file (`filepath_override`, else the nearest "config/.vlot") into the
// environment without replacing variables already set, and reads every configuration key, the
// two token holders made by `new_token_holder` in their place among them. A file that cannot be
// found or loaded fails with kind configuration; the first key that cannot be used stops the
// reading with its own error.
Result<Config> Load_config(const std::string& filepath_override, const Token_holder_maker& new_token_holder);

}  // namespace bc2pg
