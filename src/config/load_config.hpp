// The choice of the env files of an environment and the loading of the configuration record
// from the encrypted env file. Runs once, on the main thread, before any action starts.
#pragma once

#include <string>

#include "platform/error.hpp"
#include "config/config.hpp"

namespace bc2pg {

struct Env_filepaths {
  std::string Env_filepath;   // the plain env file, ".env" or ".env.<environment>"
  std::string Vlot_filepath;  // the encrypted env file, ".vlot" or ".vlot.<environment>"
};

// Both under "config/" when the plain file is there; else the plain file from "../" when it is
// there, with the encrypted file in the working directory; else both in the working directory.
Env_filepaths Determine_env_file(const std::string& environment);

// Loads the encrypted env file (`filepath_override`, else the nearest "config/.vlot") into the
// environment without replacing variables already set, and reads every configuration key.
Result<Config> Load_config(const std::string& filepath_override);
// Load_config of the environment's encrypted env file; on failure logs "Error loading config"
// and ends the process with status 1.
Config Must_load_config(const std::string& environment);

}  // namespace bc2pg
