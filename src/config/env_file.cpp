#include "config/env_file.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/file.hpp"

namespace bc2pg {

namespace {

std::string trim_blanks(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\f\v");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\f\v") - first + 1);
}

}  // namespace

Status Load_env_file(const std::string& path, const std::vector<std::string>& ignored_keys) {
  auto text = read_whole_file(path);
  if (!text) return fail(text.error());
  Warn_if_others_may_write(path);

  std::vector<std::pair<std::string, std::string>> pairs;
  size_t start = 0;
  int number = 0;
  while (start <= text->size()) {
    size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string trimmed = trim_blanks(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    if (trimmed.starts_with("export ") || trimmed.starts_with("export\t"))
      trimmed = trim_blanks(trimmed.substr(7));
    size_t equals = trimmed.find('=');
    if (equals == std::string::npos)
      return fail("line " + std::to_string(number) + ": no \"=\" after the key");
    std::string key = trim_blanks(trimmed.substr(0, equals));
    if (key.empty() || key.find_first_of(" \t\f\v\r") != std::string::npos)
      return fail("line " + std::to_string(number) + ": invalid key");
    std::string value = trim_blanks(trimmed.substr(equals + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    pairs.emplace_back(std::move(key), std::move(value));
  }
  for (const auto& [key, value] : pairs)
    if (std::find(ignored_keys.begin(), ignored_keys.end(), key) == ignored_keys.end() &&
        ::setenv(key.c_str(), value.c_str(), 0) != 0)
      return fail("cannot set " + key + ": " + std::strerror(errno));
  return {};
}

}  // namespace bc2pg
