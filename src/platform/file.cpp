/*
 * Reads env files whole through POSIX calls and answers status questions about them; the two
 * existence checks differ only for paths whose status fails for a reason other than absence.
 */
#include "platform/file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/log.hpp"

namespace bc2pg {

Result<std::string> read_whole_file(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(std::string("open ") + path + ": " + std::strerror(errno));
  std::string text;
  char buffer[65536];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // A read interrupted by a signal is retried rather than reported.
      if (errno == EINTR) continue;
      // The reason is built before close, which may change errno.
      std::string reason = std::string("read ") + path + ": " + std::strerror(errno);
      ::close(fd);
      return fail(reason);
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return text;
}

bool file_exists(const std::string& filename) {
  struct stat status {};
  if (::stat(filename.c_str(), &status) == 0) return true;
  // A denied lookup (EACCES, for one) counts as existing here, while File_exists returns false for
  // it.
  return errno != ENOENT;
}

bool File_exists(const std::string& filepath) {
  struct stat status {};
  return ::stat(filepath.c_str(), &status) == 0;
}

void warn_if_others_may_write(const std::string& path) {
  struct stat status {};
  // A path whose status cannot be read gets no warning.
  if (::stat(path.c_str(), &status) != 0 || (status.st_mode & (S_IWGRP | S_IWOTH)) == 0) return;
  log::warn("Env file is writable by group or others; a changed value cannot be detected", {{"file", path}});
}

}  // namespace bc2pg
