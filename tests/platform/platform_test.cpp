/*
 * Checks the platform helpers through what they visibly produce: the huge-page advice is read back
 * from the process's own /proc/self/smaps, timestamps and durations through round trips of their
 * text, and JSON writing, ASCII case folding, contexts and log lines through exact expected
 * strings. The two tests that cancel from another thread first wait until the main thread sleeps,
 * so the cancel ends a wait that is already running. The log tests swap in a capturing sink and
 * reset it with nullptr afterwards, and the level test sets the minimum back to info.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "platform/context.hpp"
#include "platform/json_write.hpp"
#include "platform/log.hpp"
#include "platform/memory.hpp"
#include "platform/text.hpp"
#include "platform/time.hpp"
#include "support/random_edit.hpp"
#include "support/waiting.hpp"

namespace bc2pg {
namespace {

using namespace std::chrono_literals;

// The mappings of this process that overlap [begin, end), each with whether it carries the
// huge-page advice ("hg" among its VmFlags).
struct Mapping {
  uintptr_t begin, end;
  bool huge;
};
// Each mapping in smaps starts with a header line "begin-end ..." in hex, followed by field lines;
// the VmFlags line is credited to the header read last. Only mappings that overlap the half-open
// range [begin, end) are returned.
std::vector<Mapping> mappings_in(uintptr_t begin, uintptr_t end) {
  std::ifstream smaps("/proc/self/smaps");
  std::vector<Mapping> out;
  std::string line;
  while (std::getline(smaps, line)) {
    unsigned long b = 0, e = 0;
    // Field names such as "Anonymous:" begin with hex letters, so a range header is accepted only
    // when the dash falls inside the first space-separated token.
    if (std::sscanf(line.c_str(), "%lx-%lx", &b, &e) == 2 && line.find('-') < line.find(' ')) {
      out.push_back({b, e, false});
    } else if (line.rfind("VmFlags:", 0) == 0 && !out.empty()) {
      // Padding the line with spaces lets " hg " match the flag as a whole word, even when it is
      // the last one on the line.
      out.back().huge = (" " + line + " ").find(" hg ") != std::string::npos;
    }
  }
  std::vector<Mapping> overlapping;
  for (auto& m : out)
    if (m.begin < end && m.end > begin) overlapping.push_back(m);
  return overlapping;
}

TEST(Huge_pages, TheAdviceCoversOnlyTheWholeBlocksInsideTheBuffer) {
  if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
    GTEST_SKIP() << "this kernel has no transparent huge pages";
  // A container can forbid huge pages to its processes; the advice then takes no effect.
  if (prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0) == 1) GTEST_SKIP() << "huge pages are disabled for this process";
  // One block is 2 MiB (2 << 20 = 2097152 bytes).
  constexpr size_t block = size_t{2} << 20;
  // Eight blocks leave at least seven whole blocks after base is rounded up, since aligned - base
  // is less than one block; the second buffer reaches aligned + 6.5 blocks.
  size_t length = 8 * block;
  void* area = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(area, MAP_FAILED);
  auto base = reinterpret_cast<uintptr_t>(area);
  // A buffer that starts 12 KiB past a block boundary and ends 12 KiB short of another.
  uintptr_t aligned = (base + block - 1) & ~(block - 1);
  uintptr_t begin = aligned + 12 * 1024;
  uintptr_t end = aligned + 5 * block - 12 * 1024;
  advise_huge_pages(reinterpret_cast<void*>(begin), end - begin);
  uintptr_t advised_begin = 0, advised_end = 0;
  for (const Mapping& m : mappings_in(base, base + length)) {
    if (!m.huge) continue;
    // Clipped to the area, in case a neighbouring mapping merged with it.
    uintptr_t b = std::max(m.begin, base), e = std::min(m.end, base + length);
    // Zero marks "nothing advised yet"; the mmap area never starts at address zero.
    advised_begin = advised_begin ? std::min(advised_begin, b) : b;
    advised_end = std::max(advised_end, e);
  }
  EXPECT_EQ(advised_begin, aligned + block);
  EXPECT_EQ(advised_end, aligned + 4 * block);
  // A small buffer is left as it is, even one that holds a whole block.
  advise_huge_pages(reinterpret_cast<void*>(aligned + 5 * block), block + block / 2);
  // Every mapping from the small buffer's start to the end of the area must be free of the flag,
  // which also covers the half block past the buffer.
  for (const Mapping& m : mappings_in(aligned + 5 * block, base + length)) EXPECT_FALSE(m.huge);
  munmap(area, length);
}

// Trailing zeros of the fraction are dropped (".500" becomes ".5"), and the offset is kept as
// written rather than converted to UTC.
TEST(Timestamp, RoundTripsRfc3339) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00Z"},
      {"2024-02-29T23:59:59.123456789+05:30", "2024-02-29T23:59:59.123456789+05:30"},
      {"2024-05-01T10:20:30.500-02:00", "2024-05-01T10:20:30.5-02:00"},
      {"1969-12-31T23:59:59.9Z", "1969-12-31T23:59:59.9Z"},
      {"9999-12-31T23:59:59Z", "9999-12-31T23:59:59Z"},
      // Lower-case separators, and fraction digits beyond nanoseconds cut, never rounded up.
      {"2024-05-01t10:20:30z", "2024-05-01T10:20:30Z"},
      {"2024-05-01t10:20:30.25+01:00", "2024-05-01T10:20:30.25+01:00"},
      {"2024-01-01T00:00:00.1234567891Z", "2024-01-01T00:00:00.123456789Z"},
      {"2024-12-31T23:59:59.99999999999999z", "2024-12-31T23:59:59.999999999Z"},
      {"9999-12-31T23:59:59.9999999999Z", "9999-12-31T23:59:59.999999999Z"},
      {"2024-01-01T00:00:00.0000000009Z", "2024-01-01T00:00:00Z"},
  };
  for (auto& c : cases) {
    auto t = Timestamp::parse_rfc3339(c.in);
    ASSERT_TRUE(t.has_value()) << c.in;
    EXPECT_EQ(t->rfc3339(), c.out);
  }
  EXPECT_TRUE(Timestamp::parse_rfc3339("0001-01-01T00:00:00Z")->is_zero());
  // Converts 10:20:30.9+02:00 to 08:20:30 UTC and drops the fraction instead of rounding it.
  EXPECT_EQ(Timestamp::parse_rfc3339("2024-05-01T10:20:30.9+02:00")->rfc3339_utc_seconds(),
            "2024-05-01T08:20:30Z");
}

TEST(Timestamp, AppendsRfc3339ToWhatIsThere) {
  struct Case {
    // Cases are built as {seconds since 1970 UTC, nanoseconds, offset seconds}: {1714558830,
    // 500000000, 7200} is 10:20:30 UTC, shown as 12:20:30.5 at +02:00. {-1, 999999999} shows the
    // nanoseconds adding to the seconds. -62135596800 plus 59 days lands on 1 March of year 1,
    // which is not a leap year.
    Timestamp t;
    const char* text;
  } cases[] = {
      {Timestamp::zero(), "0001-01-01T00:00:00Z"},
      {{0, 0, 0}, "1970-01-01T00:00:00Z"},
      {{-1, 999'999'999, 0}, "1969-12-31T23:59:59.999999999Z"},
      {{1714558830, 500'000'000, 7200}, "2024-05-01T12:20:30.5+02:00"},
      {{1714558830, 1, -19800}, "2024-05-01T04:50:30.000000001-05:30"},
      {{253402300799, 999'999'999, 0}, "9999-12-31T23:59:59.999999999Z"},
      {{-62135596800 + 86400 * 59, 120'000, 3600}, "0001-03-01T01:00:00.00012+01:00"},
      {{951782400, 0, -3600}, "2000-02-28T23:00:00-01:00"},  // around 29 February 2000
  };
  for (const auto& c : cases) {
    // Starting from "x" shows that append_rfc3339 adds to the string instead of replacing it.
    std::string out = "x";
    c.t.append_rfc3339(out);
    EXPECT_EQ(out, std::string("x") + c.text);
    EXPECT_EQ(c.t.rfc3339(), c.text);
  }
}

TEST(Timestamp, RejectsWhatIsNotRfc3339) {
  // Rejected: a missing offset, a space separator, month 13, 29 February in the non-leap 2023, an
  // empty fraction, an offset without its colon and bytes after the offset.
  for (const char* in :
       {"", "2024-05-01", "2024-05-01 10:20:30Z", "2024-05-01T10:20:30", "2024-13-01T00:00:00Z",
        "2023-02-29T00:00:00Z", "2024-05-01T10:20:30.Z", "2024-05-01T10:20:30+0200", "x",
        "2024-05-01x10:20:30Z", "2024-05-01T10:20:30Zz", "2024-05-01T10:20:30.1234567891"})
    EXPECT_FALSE(Timestamp::parse_rfc3339(in).has_value()) << in;
}

// A text is its own UTC form exactly when it reads as an instant in UTC that is written back as
// the same text: checked over texts changed at random from a few that are.
TEST(Timestamp, KnowsTheTextsThatAreTheirOwnUtcForm) {
  const std::string seeds[] = {"2024-02-29T23:59:59Z", "0001-01-01T00:00:00Z", "1999-12-31T09:05:07.5Z",
                               "2023-04-30T00:00:00.000000001Z", "9999-12-31T23:59:59.123456789Z"};
  const std::string bytes = "0123456789012345678900-T:.Zzt+";
  // A fixed seed makes every run test the same texts, so a failing text can be reproduced.
  std::mt19937 rng(3339);
  int own = 0;
  for (int i = 0; i < 200'000; ++i) {
    std::string t = seeds[static_cast<size_t>(i) % std::size(seeds)];
    testing::change_at_random(t, bytes, 0, 2, rng);
    auto parsed = Timestamp::parse_rfc3339(t);
    // The reference answer: the text parses, its offset is zero, and formatting it gives back the
    // same bytes, which rules out lower-case letters and trailing fraction zeros.
    const bool want = parsed && parsed->offset_seconds == 0 && parsed->rfc3339() == t;
    ASSERT_EQ(Timestamp::is_utc_rfc3339(t), want) << t;
    own += want;
  }
  // At least a tenth of the 200000 texts must be their own UTC form, so the check is not passed on
  // rejections alone.
  EXPECT_GT(own, 20'000);
}

TEST(Timestamp, ReadsPostgresOutput) {
  EXPECT_EQ(Timestamp::parse_pg("2024-05-01 08:20:30.25+00")->rfc3339(), "2024-05-01T08:20:30.25Z");
  EXPECT_EQ(Timestamp::parse_pg("0001-01-01 00:00:00+00")->is_zero(), true);
  // 13:50:30 at +05:30 is 08:20:30 UTC, and the two parses compare equal.
  EXPECT_EQ(*Timestamp::parse_pg("2024-05-01 13:50:30+05:30"),
            *Timestamp::parse_rfc3339("2024-05-01T08:20:30Z"));
}

// The largest unit comes first, with zero smaller units kept ("2h0m0s"); durations under a second
// are shown in milliseconds; a negative duration takes a leading minus.
TEST(Format_duration, WritesDurationsAsTheLogShowsThem) {
  using namespace std::chrono;
  struct Case {
    nanoseconds d;
    const char* text;
  } cases[] = {
      {minutes(5), "5m0s"},         {seconds(0), "0s"},        {seconds(1), "1s"},
      {milliseconds(1500), "1.5s"}, {hours(2), "2h0m0s"},      {milliseconds(250), "250ms"},
      {minutes(-5), "-5m0s"},       {seconds(3661), "1h1m1s"},
  };
  for (const Case& c : cases) EXPECT_EQ(format_duration(c.d), c.text) << c.text;
}

// Only the 26 ASCII capitals change: the bytes just beside them ('@', '[', '`', '{') and every
// byte of a UTF-8 character stay, whatever the locale would do with them.
TEST(Ascii_lower, ChangesTheAsciiCapitalsOnly) {
  struct Case {
    std::string_view a, b;
    bool equal;
  } cases[] = {
      {"@odata.NextLink", "@odata.nextlink", true},
      {"VALUE", "value", true},
      {"@", "`", false},
      {"[", "{", false},
      {"\xc3\x89", "\xc3\xa9", false},
      {"value", "values", false},
      {"", "", true},
  };
  // Each case checks both the comparison and the lowered copy; the size stays the same because
  // each byte maps to exactly one byte.
  for (const Case& c : cases) {
    EXPECT_EQ(equal_ignoring_ascii_case(c.a, c.b), c.equal) << c.a << " " << c.b;
    std::string lower;
    assign_ascii_lower(lower, c.a);
    EXPECT_EQ(lower == c.b, c.equal) << c.a;
    EXPECT_EQ(lower.size(), c.a.size()) << c.a;
  }
}

// Plain decimals are used for magnitudes from 1e-6 up to, but not including, 1e21, and exponent
// form outside that range, as 1e-7 and 1e21 show. Exponents have no leading zeros and always carry
// a sign.
TEST(Json_write, DoublesInShortestFormWithTheExponentRule) {
  struct Case {
    double v;
    const char* out;
  } cases[] = {{0, "0"},
               {5.0, "5"},
               {-1.5, "-1.5"},
               {0.1, "0.1"},
               {1e-6, "0.000001"},
               {1e-7, "1e-7"},
               {1e20, "100000000000000000000"},
               {1e21, "1e+21"},
               {123456.789, "123456.789"},
               {-2.5e-9, "-2.5e-9"},
               {1.5e300, "1.5e+300"},
               // From 2^53 on: the shortest digits, then zeros.
               {9007199254740992.0, "9007199254740992"},
               {-0x1p63, "-9223372036854776000"},
               {0x1p63, "9223372036854776000"},
               {0x1p64, "18446744073709552000"},
               {-0x1p63 - 2048, "-9223372036854778000"},
               {123456789012345678.0, "123456789012345680"},
               {9e18, "9000000000000000000"},
               {-1.5e20, "-150000000000000000000"}};
  for (auto& c : cases) {
    std::string s;
    json::append_double(s, c.v);
    EXPECT_EQ(s, c.out) << c.v;
  }
}

TEST(Json_write, StringEscapes) {
  struct Case {
    std::string in;
    bool html;
    std::string out;
  } cases[] = {
      {"a\"b\\c", false, R"("a\"b\\c")"},
      {"\n\r\t\x01", false, R"("\n\r\t\u0001")"},
      {"<a&b>", true, R"("\u003ca\u0026b\u003e")"},
      {"<a&b>", false, R"("<a&b>")"},
      {"x\u2028y\u2029", false, R"("x\u2028y\u2029")"},
      {"caf\xc3\xa9", false, "\"caf\xc3\xa9\""},
      {"bad\xff", false, "\"bad\xef\xbf\xbd\""},
  };
  for (auto& c : cases) {
    std::string s;
    json::append_string(s, c.in, c.html);
    EXPECT_EQ(s, c.out);
  }
}

TEST(Context, CancelReachesChildrenAndEndsWaits) {
  auto [parent, cancel] = Context::with_cancel(Context::background());
  // The child gets a one-hour timeout, so the sleep can only end early through the parent's
  // cancel.
  auto [child, cancel_child] = Context::with_timeout(parent, 1h);
  EXPECT_FALSE(child.done());
  const pid_t sleeper = ::gettid();
  // The cancel comes once the sleep has begun, so that it is the sleep that it ends.
  std::thread t([c = cancel, sleeper] {
    EXPECT_TRUE(testing::eventually([&] { return testing::thread_sleeps(sleeper); }));
    c();
  });
  // The cancel reaches the child through its parent, so the error reads "context canceled", not a
  // deadline.
  auto err = child.sleep(1h);
  t.join();
  ASSERT_TRUE(err.has_value());
  EXPECT_EQ(err->message(), "context canceled");
  EXPECT_EQ(parent.err()->message(), "context canceled");
  // Cancelling a child that has already ended leaves its first error in place.
  cancel_child();
  EXPECT_EQ(child.err()->message(), "context canceled");
}

TEST(Context, DeadlineEndsWaitWithItsText) {
  auto [ctx, cancel] = Context::with_timeout(Context::background(), 10ms);
  auto err = ctx.sleep(1h);
  ASSERT_TRUE(err.has_value());
  EXPECT_EQ(err->message(), "context deadline exceeded");
  auto [child, c2] = Context::with_cancel(ctx);
  // A child created under an ended context is ended at once and reports its parent's error.
  EXPECT_EQ(child.err()->message(), "context deadline exceeded");
  EXPECT_FALSE(Context::background().done());
}

TEST(Log, QuotesValuesThatNeedIt) {
  // Values that hold a space or a quote are quoted, inner quotes are escaped, numbers are written
  // bare and an empty value leaves nothing after "=".
  EXPECT_EQ(
      log::format_entry(log::Level::warn, "Copier failed",
                        {{"api_name", "gl_entries"}, {"error", "a b"}, {"n", 3}, {"q", "x\"y"}, {"e", ""}}),
      R"(WARN Copier failed api_name=gl_entries error="a b" n=3 q="x\"y" e=)");
  std::string got;
  log::set_sink_for_tests([&](std::string_view line) { got = line; });
  log::info("hello", {{"k", "v"}});
  log::set_sink_for_tests(nullptr);
  // "2026/12/15 20:17:46 INFO hello k=v\n"
  ASSERT_EQ(got.size(), 20 + std::string("INFO hello k=v\n").size());
  EXPECT_EQ(got.substr(19), " INFO hello k=v\n");
  EXPECT_EQ(got[4], '/');
}

TEST(Log, DropsEntriesBelowTheMinimumLevel) {
  std::string got;
  // substr(20) removes the date and time prefix, so only the level and message are compared.
  log::set_sink_for_tests([&](std::string_view line) { got += line.substr(20); });
  log::set_min_level(log::Level::warn);
  log::info("dropped");
  log::warn("kept");
  log::error("kept too");
  // Setting info again lets "back" through and leaves the level at info for the tests that follow.
  log::set_min_level(log::Level::info);
  log::info("back");
  log::set_sink_for_tests(nullptr);
  EXPECT_EQ(got, "WARN kept\nERROR kept too\nINFO back\n");
}

}  // namespace
}  // namespace bc2pg
