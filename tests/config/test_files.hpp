// Test helpers for the run configuration's tests: a scratch directory that becomes the working
// directory for the test's lifetime, files written into it, and variables restored afterwards.
// Header-only; used by the tests of config/, vlot/, identity/ and main/.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace bc2pg::testing {

// 48 bytes of key material: a 32-byte key and a 16-byte vector.
inline const std::string test_user_key = "0123456789abcdef0123456789ABCDEFfedcba9876543210";

class Scratch_dir {
 public:
  // Creates a fresh directory under /tmp and, when `enter`, makes it the working directory.
  explicit Scratch_dir(bool enter = true) {
    char pattern[] = "/tmp/bc2pg-cfg.XXXXXX";
    char* made = ::mkdtemp(pattern);
    EXPECT_NE(made, nullptr);
    path_ = made != nullptr ? made : "/tmp";
    old_cwd_ = std::filesystem::current_path();
    if (enter) std::filesystem::current_path(path_);
  }
  ~Scratch_dir() {
    std::error_code ignored;
    std::filesystem::current_path(old_cwd_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  Scratch_dir(const Scratch_dir&) = delete;
  Scratch_dir& operator=(const Scratch_dir&) = delete;

  const std::string& path() const { return path_; }
  // Writes `text` to `relative` (directories created as needed); returns the absolute path.
  std::string write(const std::string& relative, const std::string& text) const {
    std::filesystem::path full = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << text;
    return full.string();
  }
  void mkdir(const std::string& relative) const {
    std::filesystem::create_directories(std::filesystem::path(path_) / relative);
  }
  void enter(const std::string& relative) const {
    std::filesystem::current_path(std::filesystem::path(path_) / relative);
  }

 private:
  std::string path_;
  std::filesystem::path old_cwd_;
};

inline std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline bool exists(const std::string& path) { return std::filesystem::exists(path); }

// Sets (or, with nullopt, unsets) variables for the guard's lifetime.
class Env_guard {
 public:
  void set(const std::string& key, const std::optional<std::string>& value) {
    if (!saved_.contains(key)) {
      const char* old = std::getenv(key.c_str());
      saved_[key] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      ::setenv(key.c_str(), value->c_str(), 1);
    else
      ::unsetenv(key.c_str());
  }
  void unset(const std::string& key) { set(key, std::nullopt); }
  ~Env_guard() {
    for (const auto& [key, value] : saved_) {
      if (value)
        ::setenv(key.c_str(), value->c_str(), 1);
      else
        ::unsetenv(key.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace bc2pg::testing
