// A point in time with nanoseconds and the UTC offset it was written with, able to hold year 1
// (BC's and the ledger's "zero point in time") exactly. Plain value type.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/error.hpp"

namespace bc2pg {

struct Timestamp {
  // 0001-01-01T00:00:00Z in seconds since the Unix epoch.
  static constexpr int64_t zero_seconds = -62135596800;

  int64_t seconds = zero_seconds;  // the instant, in seconds since 1970-01-01T00:00:00Z
  int32_t nanos = 0;               // 0 to 999,999,999
  int32_t offset_seconds = 0;      // the offset the time was written with; 0 is UTC

  static Timestamp zero() { return {}; }
  static Timestamp now();
  static Timestamp from_system(std::chrono::system_clock::time_point tp);
  bool is_zero() const { return seconds == zero_seconds && nanos == 0; }
  // The same instant written in UTC.
  Timestamp utc() const { return {seconds, nanos, 0}; }

  // RFC 3339 ("2024-05-01T10:20:30.5+02:00", "...Z", also with "t" and "z"); the fraction may
  // have any number of digits, of which those beyond nanoseconds are cut.
  static Result<Timestamp> parse_rfc3339(std::string_view text);
  // Whether `text` is an instant in UTC exactly as write_rfc3339 writes the instant it reads as
  // ("2024-05-01T10:20:30.5Z"), so that it stands for its own UTC text: "T" and "Z" in upper
  // case, a valid date and time, a fraction of at most nine digits without a zero ending it.
  static bool is_utc_rfc3339(std::string_view text);
  // PostgreSQL's ISO output of a timestamptz ("2024-05-01 10:20:30.5+00", "+05:30", "+00:53:28").
  static Result<Timestamp> parse_pg(std::string_view text);

  // RFC 3339 in its own offset, with only the fraction digits it needs and "Z" for UTC.
  std::string rfc3339() const;
  // The same text appended to `out` without temporaries: the COPY of a page writes several per row.
  void append_rfc3339(std::string& out) const;
  // The same text written at `out`, which has room for `rfc3339_room` bytes: its end.
  static constexpr size_t rfc3339_room = 64;
  char* write_rfc3339(char* out) const;
  // UTC, whole seconds, "Z": "2024-05-01T08:20:30Z".
  std::string rfc3339_utc_seconds() const;

  // Same instant (offsets may differ).
  friend bool operator==(const Timestamp& a, const Timestamp& b) {
    return a.seconds == b.seconds && a.nanos == b.nanos;
  }
};

// A duration as the log writes it: "5m0s", "1.5s", "250ms", "0s".
std::string format_duration(std::chrono::nanoseconds d);

}  // namespace bc2pg
