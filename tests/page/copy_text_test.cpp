#include "page/copy_text.hpp"

#include <gtest/gtest.h>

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
