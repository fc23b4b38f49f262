// The page scanner at the edges of its blocks: it reads 64 bytes at a time inside a record and 16
// at a time inside a string, so each structural byte, quote and escape is put at every offset of
// a record, at, just before and just after each edge, and the page is fed whole and in chunks of
// sizes around the blocks'. The records it hands over must be exactly the elements written.
#include "page/scanner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace bc2pg::page {
namespace {

// Writes down what the scanner hands over, one line an item.
class Recorder : public Scanner::Reader {
 public:
  std::vector<std::string> items;

  bool array_member(std::string_view key_token) override { return key_token == "\"value\""; }
  void record(std::string_view text, size_t readable) override {
    // The bytes it says may be read past the record are read (a fault shows under the sanitizer).
    char last = 0;
    for (size_t j = 0; j < readable; ++j) last = std::max(last, text.data()[text.size() + j]);
    readable_max_ = std::max(readable_max_, last);
    items.push_back("record " + std::string(text));
  }
  size_t record_in_place(std::string_view) override { return 0; }
  void array_end() override { items.emplace_back("array end"); }
  void member(std::string_view key_token, std::string_view value_text) override {
    items.push_back("member " + std::string(key_token) + " " + std::string(value_text));
  }

 private:
  char readable_max_ = 0;
};

struct Fed {
  std::vector<std::string> items;
  Scanner::End end;
};

// The page fed in chunks of `chunk` bytes (0: whole).
Fed feed(const std::string& page, size_t chunk) {
  Recorder recorder;
  Scanner scanner(recorder);
  if (chunk == 0) chunk = page.size();
  for (size_t at = 0; at < page.size(); at += chunk) {
    // Each chunk in a buffer of its own that ends with the call: a record held as a view of an
    // earlier chunk instead of a copy reads freed memory, which the sanitizer reports.
    const std::string piece = page.substr(at, chunk);
    scanner.feed(piece);
  }
  return {recorder.items, scanner.finish()};
}

struct Case {
  std::string name;
  // A record with '@' where `fill` bytes of `filler` stand: as their count grows, what follows
  // them moves over every offset of the blocks.
  std::string record;
  char filler;
  bool unescaped = false;  // a string holds a control character
};

std::string backslashes(size_t n) { return std::string(n, '\\'); }

std::vector<Case> cases() {
  std::vector<Case> c = {
      {"a closing brace in a string", R"({@"a":"}","b":1})", ' '},
      {"brackets of every kind in a string", R"({"a":"@]}[{","b":[{}]})", 'x'},
      {"an escaped quote then a brace in a string", R"({"a":"@\"}","b":2})", 'x'},
      {"nesting that closes at the offset", R"({@"a":{"b":[1,{"c":[]}]}})", ' '},
      {"a string that opens at the offset", R"({@"a":"b"})", '\n'},
      {"an empty string at the offset", R"({"a":[@""],"b":""})", ' '},
      {"a string of escapes only", R"({"a":"@\"\\\/\b\f\n\r\t\u005d"})", 'x'},
      {"a unicode escape of a brace", R"({"a":"@\u007d"})", 'x'},
      {"blanks outside strings", R"({@"a":[1, 2]	})", '\t'},
      {"a raw tab in a string", "{\"a\":\"@\t\"}", 'x', true},
      {"a raw line feed at the end of a string", "{\"a\":\"@\n\"}", 'x', true},
      {"bytes beyond ASCII before a quote", "{\"a\":\"@\xc3\xa9\"}", 'x'},
  };
  // Runs of backslashes in a string: an odd run escapes the quote after it, an even one does not.
  for (size_t run = 1; run <= 6; ++run) {
    std::string name = "a run of " + std::to_string(run) + " backslashes before a quote";
    if (run % 2 == 1)
      c.push_back({name, "{\"a\":\"@" + backslashes(run) + "\"}]\"}", 'x'});
    else
      c.push_back({name, "{\"a\":\"@" + backslashes(run) + "\",\"b\":\"]}\"}", 'x'});
  }
  return c;
}

// Chunks of these sizes, 0 being the whole page at once.
constexpr size_t chunk_sizes[] = {0, 1, 2, 15, 16, 17, 63, 64, 65, 127};

TEST(Scanner, HandsOverEachRecordWholeWhereverItsBytesFallOnTheBlocks) {
  // A record after the one under test, which a scan that lost a string's end would swallow.
  const std::string next = R"({"z":"\\"})";
  for (const Case& c : cases()) {
    for (size_t fill = 0; fill <= 150; ++fill) {
      std::string record = c.record;
      record.replace(record.find('@'), 1, std::string(fill, c.filler));
      const std::string page =
          R"({"@odata.context":"c","value":[)" + record + "," + next + R"(],"@odata.nextLink":"n"})";
      const std::vector<std::string> want = {R"(member "@odata.context" "c")", "record " + record,
                                             "record " + next, "array end",
                                             R"(member "@odata.nextLink" "n")"};
      bool failed = false;
      for (size_t chunk : chunk_sizes) {
        const Fed got = feed(page, chunk);
        EXPECT_EQ(got.items, want) << c.name << ", " << fill << " filled, in chunks of " << chunk;
        EXPECT_TRUE(got.end.object && got.end.ends_with_brace) << c.name << ", " << fill << ", " << chunk;
        EXPECT_FALSE(got.end.in_string || got.end.structure_error) << c.name << ", " << fill << ", " << chunk;
        EXPECT_EQ(got.end.unescaped, c.unescaped)
            << c.name << ", " << fill << " filled, in chunks of " << chunk;
        failed |= got.items != want || got.end.unescaped != c.unescaped;
      }
      if (failed) break;  // the next offsets of a case that fails tell no more
    }
  }
}

}  // namespace
}  // namespace bc2pg::page
