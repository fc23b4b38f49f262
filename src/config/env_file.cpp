/*
 * Loads KEY=VALUE lines from a file into the environment. Every line is parsed before anything is
 * set, so a malformed line sets no variable at all. Blank lines and lines starting with '#' are
 * skipped, and a leading "export" is dropped. One matching pair of quotes around a value is
 * removed. Variables already present are not overwritten, and ignored_keys are never set.
 */
#include "config/env_file.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/file.hpp"
#include "platform/text.hpp"

namespace bc2pg {

namespace {

// Line breaks are no blanks here: the lines are already split at them, and one left inside a
// line belongs to it.
constexpr std::string_view line_blanks = " \t\f\v";

}  // namespace

Status load_env_file(const std::string& path, const std::vector<std::string>& ignored_keys) {
  auto text = read_whole_file(path);
  if (!text) return fail(text.error());
  warn_if_others_may_write(path);

  std::vector<std::pair<std::string, std::string>> pairs;
  size_t start = 0;
  int number = 0;
  // Using <= lets a last line without a newline be read. A text that ends in a newline yields a
  // final empty line, which is skipped.
  while (start <= text->size()) {
    size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string trimmed = trim_space(line, line_blanks);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    if (trimmed.starts_with("export ") || trimmed.starts_with("export\t"))
      trimmed = trim_space(trimmed.substr(7), line_blanks);
    size_t equals = trimmed.find('=');
    if (equals == std::string::npos)
      return fail("line " + std::to_string(number) + ": no \"=\" after the key");
    std::string key = trim_space(trimmed.substr(0, equals), line_blanks);
    // Blanks inside the key are rejected, so "MY KEY=1" fails with the line's 1-based number.
    if (key.empty() || key.find_first_of(" \t\f\v\r") != std::string::npos)
      return fail("line " + std::to_string(number) + ": invalid key");
    std::string value = trim_space(trimmed.substr(equals + 1), line_blanks);
    // For example, "abc" in double quotes becomes abc, while 'a" and a lone quote stay as written.
    // No escapes are handled.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    pairs.emplace_back(std::move(key), std::move(value));
  }
  // setenv runs with overwrite 0. A duplicate key in the file therefore keeps its first value, and
  // a failure partway leaves the earlier keys set.
  for (const auto& [key, value] : pairs)
    if (std::find(ignored_keys.begin(), ignored_keys.end(), key) == ignored_keys.end() &&
        ::setenv(key.c_str(), value.c_str(), 0) != 0)
      return fail("cannot set " + key + ": " + std::strerror(errno));
  return {};
}

}  // namespace bc2pg
