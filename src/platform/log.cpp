/*
 * Formats log entries as single lines and writes them to standard error or to a test sink. write
 * drops entries below a process-wide atomic minimum level, stamps local time and builds the text
 * through format_entry before taking the one mutex, which also guards the sink, so lines from
 * different threads never interleave. Values are quoted only when needs_quoting finds blanks,
 * quotes, "=" or control bytes.
 */
#include "platform/log.hpp"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "platform/escape.hpp"

namespace bc2pg::log {

namespace {

// Built on first use, so logging during other static initialization finds it ready.
std::mutex& log_mutex() {
  static std::mutex mu;
  return mu;
}

std::atomic<Level> min_level{Level::info};

std::function<void(std::string_view)>& sink() {
  static std::function<void(std::string_view)> s;
  return s;
}

bool needs_quoting(std::string_view v) {
  // An empty value is written bare, as "key=".
  if (v.empty()) return false;
  for (char ch : v) {
    auto c = static_cast<unsigned char>(ch);
    // c <= ' ' covers space and all control bytes; bytes from 0x80 pass unquoted, so UTF-8 text is
    // written as it is.
    if (c <= ' ' || c == '"' || c == '=' || c == 0x7f) return true;
  }
  return false;
}

void append_quoted(std::string& out, std::string_view v) {
  out += '"';
  for (char ch : v) {
    auto c = static_cast<unsigned char>(ch);
    // Characters with a short escape use it; other control bytes and DEL become \xNN, e.g. 0x01 as
    // \x01.
    if (std::string_view escape = short_escape(c); !escape.empty())
      out += escape;
    else if (c < 0x20 || c == 0x7f)
      out += fmt::format("\\x{:02x}", c);
    else
      out += ch;
  }
  out += '"';
}

const char* level_name(Level l) {
  switch (l) {
    case Level::info:
      return "INFO";
    case Level::warn:
      return "WARN";
    case Level::error:
      return "ERROR";
  }
  // Reached only for a value outside the enumerators.
  return "INFO";
}

}  // namespace

// fmt's "{}" gives the shortest form that reads back, e.g. 0.5 as "0.5".
Attr::Attr(std::string k, double v) : key(std::move(k)), value(fmt::format("{}", v)) {}

std::string format_entry(Level level, std::string_view message, std::initializer_list<Attr> attrs) {
  std::string line = level_name(level);
  line += ' ';
  line += message;
  for (const Attr& a : attrs) {
    line += ' ';
    line += a.key;
    line += '=';
    if (needs_quoting(a.value))
      append_quoted(line, a.value);
    else
      line += a.value;
  }
  return line;
}

void write(Level level, std::string_view message, std::initializer_list<Attr> attrs) {
  // Relaxed order suffices: the level only filters and orders no other data.
  if (level < min_level.load(std::memory_order_relaxed)) return;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S ", &local);
  std::string line = stamp + format_entry(level, message, attrs) + '\n';
  std::lock_guard lock(log_mutex());
  if (sink()) {
    sink()(line);
    return;
  }
  // A line that cannot be written (a closed pipe, a full disk) is dropped: the run goes on, and
  // the next line is tried afresh.
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  // Clearing the sticky error flag lets the next line be tried as if nothing had failed.
  if (std::ferror(stderr)) std::clearerr(stderr);
}

void info(std::string_view m, std::initializer_list<Attr> a) { write(Level::info, m, a); }
void warn(std::string_view m, std::initializer_list<Attr> a) { write(Level::warn, m, a); }
void error(std::string_view m, std::initializer_list<Attr> a) { write(Level::error, m, a); }

void set_min_level(Level level) { min_level.store(level, std::memory_order_relaxed); }

void set_sink_for_tests(std::function<void(std::string_view)> s) {
  std::lock_guard lock(log_mutex());
  sink() = std::move(s);
}

}  // namespace bc2pg::log
