// The writer of the encrypted env file: reads a plain env file whose first line is the key line
// USER_KEY, and writes every further line as KEY=value with the values of "S_" keys encrypted.
// Runs on the main thread alone; nothing is written unless the whole text could be built.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/error.hpp"

namespace bc2pg {

struct Secure_filer {
  std::string Env_filepath;   // the plain env file
  std::string Vlot_filepath;  // the encrypted env file

  // Writes the encrypted env file; when the plain file cannot be read at Env_filepath it is
  // searched upwards and the encrypted file is written beside the one found.
  Status Create_vlot();
};

// Secure_filer{env_filepath, vlot_filepath}.Create_vlot().
Status Create_vlot(const std::string& env_filepath, const std::string& vlot_filepath);

// One env-file line: key, optional blanks, "=", optional blanks, an optionally double-quoted
// value of at least one character without double quotes, optional blanks. Fails with
// "failed to parse line: " (the line's text is never repeated: it may hold a secret).
Result<std::pair<std::string, std::string>> Parse_param(const std::string& line);

// The file's lines, split at line feeds; a final line feed ends the last line and adds no
// empty one. Carriage returns stay in the lines.
Result<std::vector<std::string>> Read_file_to_strings(const std::string& raw_filepath);
// The file's whole text; fails with "error reading file path: '<path>'\n<reason>".
Result<std::string> read_file_to_string(const std::string& filepath);

}  // namespace bc2pg
