#include "page/copy_text.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>

namespace bc2pg {
namespace {

TEST(Append_copy_text, EscapesTheFourSpecialCharacters) {
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"", ""},
      {"plain", "plain"},
      {"a\tb", "a\\tb"},
      {"a\nb", "a\\nb"},
      {"a\rb", "a\\rb"},
      {"a\\b", "a\\\\b"},
      {"\\N", "\\\\N"},
      {"\\.", "\\\\."},
      {"end\\", "end\\\\"},
      {"\t\n\r\\", "\\t\\n\\r\\\\"},
      {"quote \"' and é 中", "quote \"' and é 中"},
  };
  for (const auto& c : cases) {
    std::string out = "x";
    append_copy_text(out, c.in);
    EXPECT_EQ(out, "x" + c.out) << c.in;
  }
}

}  // namespace
}  // namespace bc2pg

namespace bc2pg {
namespace {

// A number literal sent as it stands must be what the shortest form of its double gives, for
// literals of every shape: digits of every count, zeros leading, inside and ending, signs, large
// and small magnitudes, exponents.
TEST(Shortest_double_text, ALiteralTakenAsItStandsIsTheShortestFormOfItsDouble) {
  std::mt19937 rng(16);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const char digits[] = "0123456789";
  int taken = 0;
  for (int i = 0; i < 200000; ++i) {
    std::string s = pick(0, 3) == 0 ? "-" : "";
    const int whole = pick(0, 3) == 0 ? 0 : pick(1, 20);
    if (whole == 0) {
      s += '0';
    } else {
      s += digits[pick(1, 9)];
      for (int k = 1; k < whole; ++k) s += pick(0, 2) == 0 ? '0' : digits[pick(0, 9)];
    }
    if (pick(0, 2) != 0) {
      s += '.';
      for (int k = pick(1, 20); k > 0; --k) s += pick(0, 3) == 0 ? '0' : digits[pick(0, 9)];
    }
    if (pick(0, 9) == 0) {
      s += pick(0, 1) ? 'e' : 'E';
      s += std::to_string(pick(-30, 30));
    }
    double d = 0;
    std::from_chars(s.data(), s.data() + s.size(), d);
    std::string shortest;
    append_shortest_double(shortest, d);
    if (is_shortest_double_text(s)) {
      ++taken;
      ASSERT_EQ(s, shortest);
    }
  }
  EXPECT_GT(taken, 20000);  // the test is about literals that are taken
  for (const char* s : {"0", "-0", "0.0", "1.0", "1e2", "01", "1.", ".5", "", "-", "1000000", "0.0001",
                        "1234567890123456", "0.1234567890123456"})
    EXPECT_FALSE(is_shortest_double_text(s)) << s;
  for (const char* s : {"1", "-679.75", "0.5", "8030", "0.001", "123456789012345", "-0.000123"})
    EXPECT_TRUE(is_shortest_double_text(s)) << s;
}

}  // namespace
}  // namespace bc2pg
