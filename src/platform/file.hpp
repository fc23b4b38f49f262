// Whole-file reads for the env files. Pure function; safe from any thread.
#pragma once

#include <string>

#include "platform/error.hpp"

namespace bc2pg {

// The file's whole content; "open <path>: <reason>" or "read <path>: <reason>" on failure.
Result<std::string> read_whole_file(const std::string& path);

}  // namespace bc2pg
