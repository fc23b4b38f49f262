// The structured logger: one whole line per entry on standard error,
//   2026/12/15 20:17:46 INFO message key=value key="a b"
// Local time to the second, the level in capitals, the message, then key=value attributes;
// a value holding blanks, quotes, "=" or control characters is written as a quoted string.
// Safe to call from any thread: entries never interleave. A line that cannot be written (a pipe
// whose reader has gone) is dropped, and the caller goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/error.hpp"

namespace bc2pg::log {

struct Attr {
  std::string key;
  std::string value;

  Attr(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
  Attr(std::string k, std::string_view v) : key(std::move(k)), value(v) {}
  Attr(std::string k, const char* v) : key(std::move(k)), value(v) {}
  Attr(std::string k, const Error& e) : key(std::move(k)), value(e.message()) {}
  Attr(std::string k, bool b) : key(std::move(k)), value(b ? "true" : "false") {}
  template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) Attr(std::string k, T v)
      : key(std::move(k)), value(std::to_string(v)) {}
  Attr(std::string k, double v);
};

enum class Level { info, warn, error };

void info(std::string_view message, std::initializer_list<Attr> attrs = {});
void warn(std::string_view message, std::initializer_list<Attr> attrs = {});
void error(std::string_view message, std::initializer_list<Attr> attrs = {});
void write(Level level, std::string_view message, std::initializer_list<Attr> attrs);

// Entries below `level` are dropped from now on, by every thread; the default is Level::info,
// every entry. For a tool whose standard error should hold only what went wrong.
void set_min_level(Level level);

// The formatted line without its time stamp and line feed: "INFO message key=value".
std::string format_entry(Level level, std::string_view message, std::initializer_list<Attr> attrs);

// Tests only: while set, every finished line (with its line feed) goes to `sink` instead of
// standard error. Pass nullptr to restore standard error.
void set_sink_for_tests(std::function<void(std::string_view)> sink);

}  // namespace bc2pg::log
