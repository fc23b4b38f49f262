// The env-file reader: loads KEY=value lines into the process environment without replacing a
// variable that is already set. Call on the main thread before other threads read the
// environment.
#pragma once

#include <string>
#include <vector>

#include "platform/error.hpp"

namespace bc2pg {

// Reads `path` and sets every variable that the environment lacks. Blank lines and lines
// beginning with "#" are skipped, an "export " prefix is dropped, blanks around key and value
// are dropped, and one pair of matching single or double quotes around the value is removed.
// Nothing is set when any line is malformed; the reason names the line, never its text.
// A line whose key is one of `ignored_keys` sets nothing.
Status load_env_file(const std::string& path, const std::vector<std::string>& ignored_keys = {});

}  // namespace bc2pg
