// Whole-file reads and file status queries for the env files. Safe from any thread.
#pragma once

#include <string>

#include "platform/error.hpp"

namespace bc2pg {

// The file's whole content; "open <path>: <reason>" or "read <path>: <reason>" on failure.
Result<std::string> read_whole_file(const std::string& path);
// True unless the path's status says that it does not exist (no access counts as existing).
bool file_exists(const std::string& filename);
// True when the path's status can be read.
bool File_exists(const std::string& filepath);
// Logs one warning, naming the file and never its content, when group or others may write to
// it: a value changed in an env file cannot be detected, so it must be its owner's alone.
void warn_if_others_may_write(const std::string& path);

}  // namespace bc2pg
