// The repair of what the parser refuses in a page as fetched, on its own: what it rewrites, and
// what it leaves as it came.
#include "page/page_rules.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace bc2pg::page_rules {
namespace {

// Only a text that holds an invalid byte or a lone surrogate escape is mended; every other text
// of the page, valid UTF-8 beyond ASCII and JSON's escapes among them, stays as written.
TEST(Repair, MendsOnlyTheTextsThatNeedIt) {
  struct Case {
    const char* what;
    std::string text;
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {"valid UTF-8 beyond ASCII", "{\"a\":\"\xc3\xa9\\u0041_x0041_\"}", std::nullopt},
      {"a four-byte character and a surrogate pair", "{\"a\":\"\xf0\x9f\x98\x80\\ud83d\\ude00\"}",
       std::nullopt},
      {"valid texts beside a mended one",
       "{\"a\":\"\xff\",\"b\":\"\xc3\xa9\\u0041_x0041_\",\"c\":[\"\xc3\xa9\"]}",
       "{\"a\":\"\",\"b\":\"\xc3\xa9\\u0041_x0041_\",\"c\":[\"\xc3\xa9\"]}"},
      {"a valid name beside a mended one", "{\"\xc3\xa9\":1,\"\xc3\":2}", "{\"\xc3\xa9\":1,\"\\ufffd\":2}"},
  };
  for (const Case& c : cases) EXPECT_EQ(repair_json_text(c.text, Repair::document), c.want) << c.what;
}

}  // namespace
}  // namespace bc2pg::page_rules
