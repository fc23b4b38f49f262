/*
 * Converts instants, held as seconds and nanoseconds since the Unix epoch plus the UTC offset they
 * were written with, to and from RFC 3339 text and PostgreSQL's timestamptz output. Both parsers
 * share one cursor-based reader of date, time and fraction that gives local seconds; each then
 * reads its own offset syntax and subtracts the offset to get the instant. Writing reverses this:
 * the offset is added back, the local seconds are split into a civil date and a time of day, and
 * the fraction and offset are appended. Durations are also formatted here for the log.
 */
#include "platform/time.hpp"

#include <fmt/format.h>

namespace bc2pg {

namespace {

// Howard Hinnant's days-from-civil, valid for every proleptic Gregorian date.
int64_t days_from_civil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so the leap day ends the year; January and February count as the
  // previous year.
  y -= m <= 2;
  // Floor division for negative years, so era 0 holds years 0 to 399 and era -1 years -400 to -1.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the year counted from March 1: March 1 gives 0, January 1 (m + 9 = 10) gives 306.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era has 146097 days, and 719468 moves the origin to 1970-01-01. For 1970-01-01: y is 1969,
  // era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civil_from_days(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  // Floor division again, so days before the era's origin fall into the previous era.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  // January and February move back to their civil year.
  y += m <= 2;
}

bool is_leap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned days_in_month(int64_t y, unsigned m) {
  static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // m must be 1 to 12; parse_date_time checks the month range first, and the || short-circuits
  // before this call on a bad month.
  return m == 2 && is_leap(y) ? 29 : days[m - 1];
}

// A read position over a text; lit moves it only on a match, and digits only when all n bytes are
// digits, so a failed try can be followed by another.
struct Cursor {
  std::string_view s;
  size_t i = 0;
  bool at_end() const { return i >= s.size(); }
  bool digits(size_t n, int64_t& out) {
    if (i + n > s.size()) return false;
    out = 0;
    for (size_t k = 0; k < n; ++k) {
      char c = s[i + k];
      if (c < '0' || c > '9') return false;
      out = out * 10 + (c - '0');
    }
    i += n;
    return true;
  }
  bool lit(char c) {
    if (i < s.size() && s[i] == c) {
      ++i;
      return true;
    }
    return false;
  }
};

// Shared by both parsers: date, separator (either of two), time, optional fraction; the offset
// is parsed by the caller's rule. Fraction digits beyond nanoseconds are cut, never rounded, so
// that a time never moves into the next second.
bool parse_date_time(Cursor& c, char sep, char other_sep, int64_t& secs, int32_t& nanos) {
  int64_t y, mo, d, h, mi, s;
  if (!c.digits(4, y) || !c.lit('-') || !c.digits(2, mo) || !c.lit('-') || !c.digits(2, d)) return false;
  // PostgreSQL passes ' ' twice, so only a space is accepted there.
  if (!c.lit(sep) && !c.lit(other_sep)) return false;
  if (!c.digits(2, h) || !c.lit(':') || !c.digits(2, mi) || !c.lit(':') || !c.digits(2, s)) return false;
  // A second of 60 is rejected, and February 29 only in leap years.
  if (mo < 1 || mo > 12 || d < 1 || d > days_in_month(y, static_cast<unsigned>(mo)) || h > 23 || mi > 59 ||
      s > 59)
    return false;
  nanos = 0;
  if (c.lit('.')) {
    size_t start = c.i;
    int64_t frac = 0;
    int n = 0;
    // Digits past the ninth are consumed but ignored: ".1234567899" gives 123456789 nanoseconds.
    while (!c.at_end() && c.s[c.i] >= '0' && c.s[c.i] <= '9') {
      if (n < 9) {
        frac = frac * 10 + (c.s[c.i] - '0');
        ++n;
      }
      ++c.i;
    }
    // A dot without digits is rejected.
    if (c.i == start) return false;
    // Scaled to nanoseconds: ".5" has n = 1, so 5 becomes 500000000.
    for (; n < 9; ++n) frac *= 10;
    nanos = static_cast<int32_t>(frac);
  }
  // Local seconds; each caller subtracts the offset it reads.
  secs = days_from_civil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 +
         mi * 60 + s;
  return true;
}

}  // namespace

Timestamp Timestamp::now() { return from_system(std::chrono::system_clock::now()); }

Timestamp Timestamp::from_system(std::chrono::system_clock::time_point tp) {
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(tp.time_since_epoch()).count();
  Timestamp t;
  // Division truncates toward zero, so a negative remainder borrows a second: -1.5 s gives seconds
  // -2 and rem 500000000.
  t.seconds = ns / 1'000'000'000;
  int64_t rem = ns % 1'000'000'000;
  if (rem < 0) {
    rem += 1'000'000'000;
    --t.seconds;
  }
  t.nanos = static_cast<int32_t>(rem);
  t.offset_seconds = 0;
  return t;
}

Result<Timestamp> Timestamp::parse_rfc3339(std::string_view text) {
  auto bad = [&] { return fail(fmt::format("parsing time \"{}\" as RFC 3339: invalid date-time", text)); };
  Cursor c{text};
  int64_t local;
  int32_t nanos;
  // RFC 3339 allows "t" and "z" for "T" and "Z".
  if (!parse_date_time(c, 'T', 't', local, nanos)) return bad();
  int32_t offset = 0;
  // 'z' is tried only after 'Z' has not matched, which works because lit consumes nothing on a
  // mismatch.
  if (c.lit('Z') || c.lit('z')) {
    offset = 0;
  } else {
    int sign = c.lit('+') ? 1 : (c.lit('-') ? -1 : 0);
    int64_t oh, om;
    if (sign == 0 || !c.digits(2, oh) || !c.lit(':') || !c.digits(2, om) || oh > 23 || om > 59) return bad();
    offset = static_cast<int32_t>(sign * (oh * 3600 + om * 60));
  }
  if (!c.at_end()) return bad();
  // The instant is local time minus the offset: 10:00+02:00 becomes 08:00Z.
  return Timestamp{local - offset, nanos, offset};
}

bool Timestamp::is_utc_rfc3339(std::string_view t) {
  // "YYYY-MM-DDTHH:MM:SS", then ".f" to ".fffffffff", then "Z".
  if (t.size() < 20 || t.size() == 21 || t.size() > 30) return false;
  // Unsigned subtraction wraps bytes below '0' to large values, so the one test "> 9" rejects
  // every non-digit.
  auto digit = [&](size_t i) { return static_cast<unsigned>(t[i] - '0'); };
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u, 11u, 12u, 14u, 15u, 17u, 18u})
    if (digit(i) > 9) return false;
  if (t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':' || t.back() != 'Z')
    return false;
  if (t.size() > 20) {
    // A last fraction digit of 0 would not round-trip, since write_rfc3339 drops trailing zeros.
    if (t[19] != '.' || t[t.size() - 2] == '0') return false;
    for (size_t i = 20; i + 1 < t.size(); ++i)
      if (digit(i) > 9) return false;
  }
  const int64_t y = digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3);
  const unsigned m = digit(5) * 10 + digit(6), d = digit(8) * 10 + digit(9);
  // Tens digits of at most 5 bound minutes and seconds to 59.
  return m >= 1 && m <= 12 && d >= 1 && d <= days_in_month(y, m) && digit(11) * 10 + digit(12) <= 23 &&
         digit(14) <= 5 && digit(17) <= 5;
}

Result<Timestamp> Timestamp::parse_pg(std::string_view text) {
  auto bad = [&] { return fail(fmt::format("cannot read timestamptz \"{}\"", text)); };
  Cursor c{text};
  int64_t local;
  int32_t nanos;
  if (!parse_date_time(c, ' ', ' ', local, nanos)) return bad();
  // The offset hours are required; minutes and seconds follow only after a colon, so "+05" and
  // "+00:53:28" are both read.
  int sign = c.lit('+') ? 1 : (c.lit('-') ? -1 : 0);
  int64_t oh, om = 0, os = 0;
  if (sign == 0 || !c.digits(2, oh)) return bad();
  // A colon with no two digits after it fails the read.
  if (c.lit(':') && !c.digits(2, om)) return bad();
  if (c.lit(':') && !c.digits(2, os)) return bad();
  if (!c.at_end()) return bad();
  int32_t offset = static_cast<int32_t>(sign * (oh * 3600 + om * 60 + os));
  return Timestamp{local - offset, nanos, offset};
}

namespace {

// v must be 0 to 99 for two digits to hold it.
void two_digits(char* p, unsigned v) {
  p[0] = static_cast<char>('0' + v / 10);
  p[1] = static_cast<char>('0' + v % 10);
}

}  // namespace

std::string Timestamp::rfc3339() const {
  std::string out;
  append_rfc3339(out);
  return out;
}

void Timestamp::append_rfc3339(std::string& out) const {
  char buf[rfc3339_room];
  out.append(buf, write_rfc3339(buf));
}

char* Timestamp::write_rfc3339(char* buf) const {
  int64_t local = seconds + offset_seconds;
  // Floor division: local -1 gives day -1 and sod 86399, that is 1969-12-31T23:59:59.
  int64_t days = local >= 0 ? local / 86400 : -((-local + 86399) / 86400);
  int64_t sod = local - days * 86400;
  int64_t y;
  unsigned m, d;
  civil_from_days(days, y, m, d);
  size_t n;
  // Years 0 to 9999 are written with four digits, so year 1 becomes "0001".
  if (y >= 0 && y <= 9999) {
    two_digits(buf, static_cast<unsigned>(y / 100));
    two_digits(buf + 2, static_cast<unsigned>(y % 100));
    n = 4;
  } else {
    // Never read from a page or the ledger; written as the general formatter writes it.
    auto r = fmt::format_to_n(buf, 24, "{:04}", y);
    n = r.size;
  }
  buf[n] = '-';
  two_digits(buf + n + 1, m);
  buf[n + 3] = '-';
  two_digits(buf + n + 4, d);
  buf[n + 6] = 'T';
  two_digits(buf + n + 7, static_cast<unsigned>(sod / 3600));
  buf[n + 9] = ':';
  two_digits(buf + n + 10, static_cast<unsigned>(sod / 60 % 60));
  buf[n + 12] = ':';
  two_digits(buf + n + 13, static_cast<unsigned>(sod % 60));
  n += 15;
  // A zero fraction writes no dot.
  if (nanos != 0) {
    buf[n++] = '.';
    unsigned v = static_cast<unsigned>(nanos);
    char digits[9];
    // Nine digits with leading zeros, then trailing zeros dropped: 500000000 gives "5", 1500 gives
    // "0000015".
    for (int i = 8; i >= 0; --i, v /= 10) digits[i] = static_cast<char>('0' + v % 10);
    int last = 8;
    while (digits[last] == '0') --last;
    for (int i = 0; i <= last; ++i) buf[n++] = digits[i];
  }
  if (offset_seconds == 0) {
    buf[n++] = 'Z';
  } else {
    int32_t o = offset_seconds < 0 ? -offset_seconds : offset_seconds;
    buf[n++] = offset_seconds < 0 ? '-' : '+';
    two_digits(buf + n, static_cast<unsigned>(o / 3600));
    buf[n + 2] = ':';
    // Only hours and minutes of the offset are written, so seconds in an offset do not appear in
    // the text.
    two_digits(buf + n + 3, static_cast<unsigned>(o / 60 % 60));
    n += 5;
  }
  return buf + n;
}

std::string Timestamp::rfc3339_utc_seconds() const {
  // Drops the fraction and writes the instant in UTC.
  Timestamp t{seconds, 0, 0};
  return t.rfc3339();
}

std::string format_duration(std::chrono::nanoseconds d) {
  using namespace std::chrono;
  if (d == nanoseconds::zero()) return "0s";
  std::string sign = d < nanoseconds::zero() ? "-" : "";
  // The magnitude as unsigned, so that the most negative duration stays representable.
  uint64_t ns =
      d < nanoseconds::zero() ? 0 - static_cast<uint64_t>(d.count()) : static_cast<uint64_t>(d.count());
  auto fraction = [](uint64_t v, uint64_t unit) {
    std::string s = std::to_string(v / unit);
    if (uint64_t rest = v % unit) {
      // Adding unit keeps the leading zeros of the remainder: 1500 ns gives rest 500, then "1500"
      // becomes "500", then "5", so "1.5µs".
      std::string digits = std::to_string(unit + rest).substr(1);
      digits.erase(digits.find_last_not_of('0') + 1);
      s += "." + digits;
    }
    return s;
  };
  // Below a microsecond, below a millisecond and below a second, one unit is used with a fraction.
  if (ns < 1'000) return sign + std::to_string(ns) + "ns";
  if (ns < 1'000'000) return sign + fraction(ns, 1'000) + "\u00b5s";
  if (ns < 1'000'000'000) return sign + fraction(ns, 1'000'000) + "ms";
  uint64_t total_seconds = ns / 1'000'000'000;
  uint64_t hours = total_seconds / 3600;
  uint64_t minutes = total_seconds / 60 % 60;
  std::string out = sign;
  if (hours) out += std::to_string(hours) + "h";
  if (hours || minutes) out += std::to_string(minutes) + "m";
  // The seconds within the current minute, with their fraction: 90 s gives "1m30s" and 5 min gives
  // "5m0s".
  out += fraction(ns % 60'000'000'000, 1'000'000'000) + "s";
  return out;
}

}  // namespace bc2pg
