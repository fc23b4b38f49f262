#include "vlot/secure_filer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/file.hpp"
#include "platform/file_search.hpp"
#include "platform/text.hpp"
#include "vlot/encrypter.hpp"

namespace bc2pg {

namespace {

// White space of an env-file line: space, tab, carriage return and form feed.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f'; }

bool all_blank(const std::string& text, size_t from) {
  for (size_t i = from; i < text.size(); ++i)
    if (!is_blank(text[i])) return false;
  return true;
}

// Writes through a temporary file in the same directory and renames it over the target, so a
// failed write never leaves a half-written encrypted env file behind.
Status write_file_replacing(const std::string& path, const std::string& text) {
  static std::atomic<unsigned> counter{0};
  std::string temporary = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  struct stat existing {};
  bool exists = ::stat(path.c_str(), &existing) == 0;
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return fail("open " + temporary + ": " + std::strerror(errno));
  auto give_up = [&](const std::string& what) {
    std::string reason = what + " " + temporary + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(temporary.c_str());
    return fail(reason);
  };
  if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) return give_up("chmod");
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return give_up("write");
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) return give_up("sync");
  if (::close(fd) != 0) {
    std::string reason = "close " + temporary + ": " + std::strerror(errno);
    ::unlink(temporary.c_str());
    return fail(reason);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    std::string reason = "rename " + temporary + " " + path + ": " + std::strerror(errno);
    ::unlink(temporary.c_str());
    return fail(reason);
  }
  return {};
}

}  // namespace

Result<std::pair<std::string, std::string>> Parse_param(const std::string& line) {
  auto no_match = [] { return fail("failed to parse line: "); };
  size_t i = 0;
  while (i < line.size() && !is_blank(line[i]) && line[i] != '=' && line[i] != '\n') ++i;
  // A key beginning with "#" is a commented-out line, which the encrypted file's reader would
  // skip: written there, its value would sit in the clear, so the plain file may not hold one.
  if (i == 0 || line[0] == '#') return no_match();
  std::string key = line.substr(0, i);
  while (i < line.size() && is_blank(line[i])) ++i;
  if (i >= line.size() || line[i] != '=') return no_match();
  size_t after_equals = ++i;
  while (i < line.size() && is_blank(line[i])) ++i;
  size_t p = i;  // the blanks after "=" are taken as long as possible

  // The value runs to the end of the line, or to a double quote that only blanks may follow.
  auto value_from = [&](size_t start) -> std::optional<std::string> {
    size_t end = line.find('"', start);
    if (end == start) return std::nullopt;
    if (end == std::string::npos)
      return start < line.size() ? std::optional(line.substr(start)) : std::nullopt;
    if (!all_blank(line, end + 1)) return std::nullopt;
    return line.substr(start, end - start);
  };

  if (p < line.size() && line[p] == '"') {
    if (auto value = value_from(p + 1)) return std::pair{key, *value};
    // Giving back one blank makes that blank the value, closed by the quote.
    if (p > after_equals && all_blank(line, p + 1)) return std::pair{key, line.substr(p - 1, 1)};
    return no_match();
  }
  if (p == line.size()) {
    // Blanks only: the last blank is the value.
    if (p > after_equals) return std::pair{key, line.substr(p - 1, 1)};
    return no_match();
  }
  if (auto value = value_from(p)) return std::pair{key, *value};
  return no_match();
}

Result<std::string> read_file_to_string(const std::string& filepath) {
  auto text = read_whole_file(filepath);
  if (!text) return fail("error reading file path: '" + filepath + "'\n" + text.error().message());
  return text;
}

Result<std::vector<std::string>> Read_file_to_strings(const std::string& raw_filepath) {
  auto text = read_file_to_string(raw_filepath);
  if (!text) return fail(text.error());
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t at = text->find('\n', start);
    if (at == std::string::npos) {
      // A final line feed ends the last line; it does not begin an empty one.
      if (start < text->size() || lines.empty()) lines.push_back(text->substr(start));
      return lines;
    }
    lines.push_back(text->substr(start, at - start));
    start = at + 1;
  }
}

Status Secure_filer::Create_vlot() {
  auto lines = Read_file_to_strings(Env_filepath);
  if (!lines) {
    auto located = Find_path_1_determine_path_2(Env_filepath, Vlot_filepath);
    if (!located) return fail(located.error());
    Env_filepath = located->path_1;
    Vlot_filepath = located->path_2;
    lines = Read_file_to_strings(Env_filepath);
    if (!lines) return fail(lines.error());
  }
  warn_if_others_may_write(Env_filepath);

  std::vector<std::pair<std::string, std::string>> params;
  for (size_t i = 0; i < lines->size(); ++i) {
    auto param = Parse_param((*lines)[i]);
    if (!param)
      return fail(Error::wrap(
          "failed to parse line " + std::to_string(i + 1) + ": " + param.error().message(), param.error()));
    params.push_back(std::move(*param));
  }
  if (params.front().first != "USER_KEY") return fail("first param must be 'USER_KEY'");
  auto encrypter = New_encrypter(params.front().second);
  if (!encrypter) return fail(encrypter.error());

  std::string text;
  for (size_t i = 1; i < params.size(); ++i) {
    auto& [key, value] = params[i];
    if (key.starts_with("S_")) {
      auto encrypted = encrypter->Encrypt_string(trim_space(value));
      if (!encrypted) return fail(encrypted.error());
      value = std::move(*encrypted);
    }
    if (i > 1) text += '\n';
    text += key;
    text += '=';
    text += value;
  }
  if (auto written = write_file_replacing(Vlot_filepath, text); !written)
    return fail(Error::wrap("failed to write to secure file: " + written.error().message(), written.error()));
  return {};
}

Status Create_vlot(const std::string& env_filepath, const std::string& vlot_filepath) {
  return Secure_filer{env_filepath, vlot_filepath}.Create_vlot();
}

}  // namespace bc2pg
