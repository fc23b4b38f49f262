// The sync reads each fetched page once, applying the clean-up's rules while it decodes. Over a
// generated corpus of awkward pages, that one read must give what the two steps give (the
// clean-up's rewritten page, then Load_rows): the same count, next link and error, the same COPY
// lines byte for byte, and the same row JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "copier/table_engine.hpp"
#include "fetcher/clean.hpp"
#include "page/plain_reader.hpp"
#include "support/random_edit.hpp"
#include "support/test_tables.hpp"

namespace bc2pg {
namespace {

struct Outcome {
  std::string error;  // "" when the page decoded
  int64_t count = 0;
  std::string next_uri;
  std::string copy_lines;
  std::string row_json;
};

const Table_def& table() { return table_def_of<Copier_kinds>(); }

Outcome after(Copier_kinds_copier& copier, const Load_rows_result& r) {
  Outcome o;
  if (r.error) {
    o.error = r.error->message();
    return o;
  }
  o.count = r.count;
  o.next_uri = r.next_uri;
  for (const Copier_kinds& record : *copier.Rows)
    o.row_json += table_engine::row_json(table(), reinterpret_cast<const std::byte*>(&record)) + "\n";
  return o;
}

// Clean-up, then Load_rows.
Outcome two_steps(const std::string& page) {
  auto cleaned = clean_removing_json_elements(page);
  if (!cleaned) {
    Outcome o;
    o.error = cleaned.error().message();
    return o;
  }
  Copier_kinds_copier copier(nullptr);
  Outcome o = after(copier, copier.Load_rows(*cleaned));
  if (o.error.empty()) table_engine::append_copy_rows(o.copy_lines, table(), *copier.page(), 0, 7, SIZE_MAX);
  return o;
}

// The one read, as the pipeline does it; COPY lines from the page's values, as COPY sends them.
Outcome one_read(const std::string& page) {
  Copier_kinds_copier copier(nullptr);
  Load_rows_result r = copier.decode_ahead(page);
  if (!r.error) copier.take_ahead();
  Outcome o = after(copier, r);
  if (o.error.empty()) {
    const Page_text& values = *copier.page();
    // Small chunks, so that records are split over chunks as a long page's are.
    for (size_t next = 0; next < values.size();) {
      std::string chunk;
      next = table_engine::append_copy_rows(chunk, table(), values, next, 7, 64);
      o.copy_lines += chunk;
    }
  }
  return o;
}

// The same read with the body fed as it arrives, in chunks of random sizes from one byte to the
// whole page.
Outcome read_as_it_arrives(const std::string& page, std::mt19937& rng) {
  Copier_kinds_copier copier(nullptr);
  copier.begin_ahead();
  size_t most = std::uniform_int_distribution<size_t>(1, std::max<size_t>(page.size(), 1))(rng);
  for (size_t at = 0; at < page.size();) {
    size_t n = std::min(page.size() - at, std::uniform_int_distribution<size_t>(1, most)(rng));
    copier.feed_ahead(std::string_view(page).substr(at, n));
    at += n;
  }
  Load_rows_result r = copier.end_ahead();
  if (!r.error) copier.take_ahead();
  Outcome o = after(copier, r);
  if (o.error.empty()) table_engine::append_copy_rows(o.copy_lines, table(), *copier.page(), 0, 7, SIZE_MAX);
  return o;
}

// Every record through the tree reader, as a record the plain reader leaves goes.
class Tree_only {
 public:
  Tree_only() { page::Plain_reader::send_all_to_tree(true); }
  ~Tree_only() { page::Plain_reader::send_all_to_tree(false); }
  Tree_only(const Tree_only&) = delete;
  Tree_only& operator=(const Tree_only&) = delete;
};

Outcome read_by_the_tree(const std::string& page, std::mt19937& rng) {
  Tree_only tree;
  return read_as_it_arrives(page, rng);
}

void expect_same(const Outcome& got, const Outcome& want, const std::string& page) {
  ASSERT_EQ(got.error, want.error) << page;
  EXPECT_EQ(got.count, want.count) << page;
  EXPECT_EQ(got.next_uri, want.next_uri) << page;
  EXPECT_EQ(got.copy_lines, want.copy_lines) << page;
  EXPECT_EQ(got.row_json, want.row_json) << page;
}

// ---- The corpus ----

template <size_t N>
const char* pick(std::mt19937& rng, const char* const (&options)[N]) {
  return options[std::uniform_int_distribution<size_t>(0, N - 1)(rng)];
}

bool chance(std::mt19937& rng, int percent) {
  return std::uniform_int_distribution<int>(0, 99)(rng) < percent;
}

// Values that fill fields, and that the clean-up changes or drops. Rare ones fail the page.
const char* const texts[] = {
    R"("plain")",          R"("")",
    R"("\u0000")",         R"("\u0000\u0000")",
    R"("a_x0041_b")",      R"("_x0000_")",
    R"("x_xD83D_y")",      R"("_x005F_x0041_")",
    R"("_x0041")",         R"("tab\tnl\ncr\r")",
    R"("back\\slash")",    R"("q\"uote")",
    R"("caf\u00e9")",      R"("\ud83d\ude00")",
    R"("x\ud800y")",       "\"bad\xff\xfeutf\"",
    "\"cut\xe2\x82\"",     R"("_x00e9_")",
    R"("a\u0000_x0042_")", R"("<&>")",
    R"("\u2028")",         "null",
};
const char* const numbers[] = {
    "1.5",
    "5.0",
    "-0.0",
    "-0",
    "1e3",
    "0.5E+1",
    "1e21",
    "1e-7",
    "0.1",
    "123456.789",
    "-12",
    "9007199254740993",
    "18446744073709551615",
    "123456789012345678901234",
    "-9223372036854775809",
    "-9223372036854775808",
    "9223372036854775807",
    "1.5e300",
    "null",
    "2.5e-320",
};
const char* const stamps[] = {
    R"("2024-05-01T10:20:30.5+02:00")",
    R"("2024-05-01t10:20:30z")",
    R"("0000-12-31T23:30:00-01:00")",
    R"("_x0032_024-05-01T10:20:30Z")",
    R"("2024-05-01T10:20:30.1234567891Z")",
    R"("")",
    "null",
    R"("2024-05-01T10:20:30Z\u0000")",
};
const char* const bytes[] = {R"("AAEC")", R"("")", R"("AA_x003D__x003D_")",
                             R"("AQ==")", "null",  R"("\u0000AQID")"};
const char* const days[] = {R"("2024-05-01")", R"("0001-01-01")", R"("")", R"("_x0030_")", "null"};
const char* const nested[] = {
    R"({"a":["","_x0041_",{"b":"","b":"_x0042_"}],"c":{}})",
    R"([1,"",null,[{"d":"\u0000"}]])",
    R"({})",
    R"([])",
    R"({"x":{"y":{"z":"_x0000_"}}})",
    R"("free text")",
    "123456789012345678901234",
    "true",
};
// Values that fail the page in any field they fill.
const char* const wrong[] = {R"({"a":1})",      "[1]", "true", R"("not a number")", "5", R"("*bad base64*")",
                             R"("not a time")", "1.5"};

struct Member_kind {
  const char* key;
  const char* const* values;
  size_t count;
};

template <size_t N>
Member_kind kind(const char* key, const char* const (&values)[N]) {
  return {key, values, N};
}

std::string record(std::mt19937& rng, int wrong_percent) {
  const Member_kind kinds[] = {
      kind("system_id", texts),
      kind("name", texts),
      kind("NAME", texts),
      kind("Name", texts),
      kind("amount", numbers),
      kind("flag", days),
      kind("entry_no", numbers),
      kind("stamp", stamps),
      kind("day", days),
      kind("clock", days),
      kind("picture", bytes),
      kind("renamed", texts),
      kind("RENAMED", texts),
      kind("extra", nested),
      kind("nested", nested),
      kind("system_created_at", stamps),
      kind("system_modified_by", texts),
      kind("@odata.etag", texts),
  };
  std::string out = "{";
  int members = std::uniform_int_distribution<int>(0, 9)(rng);
  for (int m = 0; m < members; ++m) {
    const Member_kind& k = kinds[std::uniform_int_distribution<size_t>(0, std::size(kinds) - 1)(rng)];
    const char* value = k.values[std::uniform_int_distribution<size_t>(0, k.count - 1)(rng)];
    if (std::string_view(k.key) == "flag") value = pick(rng, {"true", "false", "null", R"("")"});
    if (chance(rng, wrong_percent)) value = pick(rng, wrong);
    if (m) out += ',';
    out += '"';
    out += k.key;
    out += "\":";
    out += value;
  }
  return out + "}";
}

std::string page(std::mt19937& rng) {
  int wrong_percent = chance(rng, 50) ? 0 : 3;
  std::string records;
  int count = std::uniform_int_distribution<int>(0, 4)(rng);
  for (int r = 0; r < count; ++r) {
    if (r) records += ',';
    if (chance(rng, 5))
      records += pick(rng, {"null", "{}", R"("x")", "[1]", "5"});
    else
      records += record(rng, wrong_percent);
  }
  std::vector<std::string> members;
  if (chance(rng, 50)) members.push_back(R"("@odata.context":"c_x0041_")");
  if (chance(rng, 60))
    members.push_back(
        std::string(R"("@odata.nextLink":)") +
        pick(rng, {R"("http://h/x?$skiptoken=1")", R"("n_x0041_")", R"("")", "null", R"("\u0000")"}));
  if (chance(rng, 5)) members.push_back(R"("@odata.NextLink":"variant")");
  members.push_back("\"value\":[" + records + "]");
  if (chance(rng, 5)) members.push_back(pick(rng, {R"("value":null)", R"("value":"")", R"("Value":[{}])"}));
  if (chance(rng, 10)) members.push_back(std::string(R"("other":)") + pick(rng, nested));
  std::shuffle(members.begin(), members.end(), rng);
  std::string out = "{";
  for (size_t i = 0; i < members.size(); ++i) out += (i ? "," : "") + members[i];
  out += "}";
  if (chance(rng, 3)) out = pick(rng, {"null", "[1]", "5", R"("text")", "true", "{", "", "not json"});
  if (chance(rng, 2)) out.resize(out.size() / 2);  // a body cut short
  if (chance(rng, 3)) out += pick(rng, {" x", "}", "{}", "]", R"( {"value":[]})", " 1", ",", " \n\t"});
  return out;
}

TEST(One_read, GivesWhatTheCleanUpAndLoadRowsGiveOverACorpusOfAwkwardPages) {
  std::mt19937 rng(20261216);
  int decoded = 0;
  const int pages = 4000;
  for (int i = 0; i < pages; ++i) {
    std::string p = page(rng);
    Outcome want = two_steps(p);
    ASSERT_NO_FATAL_FAILURE(expect_same(one_read(p), want, p));
    ASSERT_NO_FATAL_FAILURE(expect_same(read_as_it_arrives(p, rng), want, p));
    ASSERT_NO_FATAL_FAILURE(expect_same(read_by_the_tree(p, rng), want, p));
    if (want.error.empty() && want.count > 0) ++decoded;
  }
  // The corpus is there to compare pages that decode, not only the errors.
  EXPECT_GT(decoded, pages / 4);
}

// The plain reader reads the records it takes as the tree reader does, byte for byte, and leaves
// the others to it: values at the edges of what it reads itself, each in a record of the same
// page after a record of every field, in the order of a page as fetched (system fields around).
TEST(One_read, ThePlainReaderReadsWhatItTakesAsTheTreeDoes) {
  const char* const values[] = {
      R"("amount":0.1)",
      R"("amount":-679.75)",
      R"("amount":1.7976931348623157e308)",
      R"("amount":4.9e-324)",
      R"("amount":2.2250738585072014e-308)",
      R"("amount":9007199254740993)",
      R"("amount":9007199254740993.0)",
      R"("amount":123456789012345678)",
      R"("amount":1234567890123456789)",
      R"("amount":12345678901234567890)",
      R"("amount":1E22)",
      R"("amount":1e23)",
      R"("amount":-0)",
      R"("amount":-0.0e-5)",
      R"("amount":123.456e-5)",
      R"("amount":0.30000000000000004)",
      R"("amount":1e400)",
      R"("amount":01)",
      R"("amount":1.)",
      R"("amount":-)",
      R"("amount":.5)",
      R"("entry_no":9223372036854775807)",
      R"("entry_no":-9223372036854775808)",
      R"("entry_no":9223372036854775808)",
      R"("entry_no":-9223372036854775808.0)",
      R"("entry_no":-9.223372036854775808e18)",
      R"("entry_no":9.223372036854775808e18)",
      R"("entry_no":5.0)",
      R"("entry_no":1e3)",
      R"("entry_no":1.5)",
      R"("entry_no":1e19)",
      R"("entry_no":-0.0)",
      R"("entry_no":-0)",
      R"("entry_no":0)",
      R"("entry_no":-17)",
      R"("name":"\/\b\f\n\r\t\"\\")",
      R"("name":"\u00e9\u20ac")",
      R"("name":"\ud83d\ude00")",
      R"("name":"\ud83d")",
      R"("name":"\ude00x")",
      R"("name":"\u004")",
      R"("name":"\x")",
      "\"name\":\"Z\xc3\xbcrich \xe2\x82\xac\"",
      "\"name\":\"\xc3\"",
      "\"name\":\"\xed\xa0\x80\"",
      "\"name\":\"tab\there\"",
      R"("name":"_x0009__x000A_\u005f")",
      R"("name":"a_x0000_")",
      R"("name":"\u0000")",
      R"("name":"")",
      R"("name":null)",
      R"("name":true)",
      R"("name":12)",
      R"("name":{})",
      R"("name":[])",
      R"("flag":true)",
      R"("flag":false)",
      R"("flag":"true")",
      R"("flag":nul)",
      R"("flag":truex)",
      R"("stamp":"2024-05-01T10:20:30.5+02:00")",
      R"("stamp":"junk")",
      R"("stamp":"2024-05-01T10:20:30.500Z")",
      R"("stamp":"2024-05-01t10:20:30z")",
      R"("stamp":"2024-02-29T23:59:59.123456789Z")",
      R"("stamp":"2024-05-01T10:20:30.1234567891Z")",
      R"("stamp":"2023-02-29T00:00:00Z")",
      R"("stamp":"2024-05-01T24:00:00Z")",
      R"("stamp":"2024-05-01T10:20:30.Z")",
      R"("stamp":"0000-01-01T00:00:00Z")",
      R"("stamp":"")",
      R"("name":"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcde")",
      R"("name":"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef")",
      R"("name":"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef0")",
      R"("name":"0123456789abcdef0123_x0041_")",
      R"("name":"0123456789abcdef0123456789abcdef"")",
      "\"name\":\"0123456789abcdef0123\xc3\xa9\"",
      R"("picture":"AAEC")",
      R"("picture":"A")",
      R"("unknown":"x")",
      R"("unknown":-1.5e3)",
      R"("unknown":[1])",
      R"("unknown":"\u0041")",
      R"("Unknown":1)",
      R"("NAME":"x")",
      R"("name":"a","name":"b")",
      R"("na\u006de":"x")",
      "\"n\xc3\xa4me\":\"x\"",
      R"("name" : "spaced" )",
      R"("name":"x",)",
      R"("name":"x" "amount":1)",
      R"("name")",
      R"("name":)",
  };
  const std::string full =
      R"({"@odata.etag":"W/\"1\"","name":"n","amount":1.5,"flag":true,"entry_no":7,)"
      R"("stamp":"2024-05-01T10:20:30Z","day":"2024-05-01","clock":"10:20:30","picture":"AQ==",)"
      R"("renamed":"r","system_id":"s","system_created_at":"2024-01-01T00:00:00Z"})";
  std::mt19937 rng(11);
  for (const char* v : values) {
    const std::string page = R"({"value":[)" + full + R"(,{"@odata.etag":"e",)" + v +
                             R"(,"system_id":"s2"},)" + full + R"(],"@odata.nextLink":"n"})";
    Outcome plain = read_as_it_arrives(page, rng);
    ASSERT_NO_FATAL_FAILURE(expect_same(plain, read_by_the_tree(page, rng), page));
    ASSERT_NO_FATAL_FAILURE(expect_same(plain, two_steps(page), page));
  }
}

// A record the plain reader would take, changed at one to three random bytes (among them the
// bytes that JSON gives a meaning), must still read as the clean-up and Load_rows read it: the
// plain reader may take no text that is not JSON, nor read one that is otherwise. A page that is
// no JSON fails either way; which of its faults the message names may differ, as the streamed
// read meets them in another order than the parser of a whole body.
TEST(One_read, ARecordChangedAtRandomBytesReadsAsTheTwoStepsReadIt) {
  const std::string record =
      R"({"@odata.etag":"W/\"1\"","name":"caf\u00e9 _x0041_","amount":-1.5e3,"flag":false,)"
      R"("entry_no":-12,"stamp":"2024-05-01T10:20:30.5+02:00","day":"2024-05-01","clock":"10:20:30",)"
      R"("picture":"AQID","renamed":"r","unknown":null,"system_id":"s","system_created_at":"2024-01-01T00:00:00Z"})";
  const std::string bytes = "{}[]:,\"\\ \t\n0123456789.eE+-_xtrufalsn\x01\x7f\xc3\xa9\xff";
  std::mt19937 rng(2412);
  int decoded = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string changed = record;
    testing::change_at_random(changed, bytes, 1, 3, rng);
    const std::string page = R"({"value":[)" + record + "," + changed + "," + record + "]}";
    const Outcome want = two_steps(page);
    const Outcome got = read_as_it_arrives(page, rng);
    if (!want.error.empty()) {
      ASSERT_FALSE(got.error.empty()) << page;
      continue;
    }
    ASSERT_NO_FATAL_FAILURE(expect_same(got, want, page));
    ++decoded;
  }
  // Many changes leave JSON that decodes (a digit for a digit, a letter in a text).
  EXPECT_GT(decoded, 300);
}

// A body that ends early, at any byte of the page: nothing of the page is decoded, and the error
// is the one the whole body gives, however its chunks arrived.
TEST(One_read, APageCutAtAnyByteGivesItsErrorAndNoRecords) {
  const std::string page =
      R"({"@odata.context":"c","value":[{"system_id":"a\"b","name":"x_x0041_","amount":1.5e3,"flag":true},)"
      R"(null,{"entry_no":-12,"stamp":"2024-05-01T10:20:30Z","picture":"AAEC","extra":[1,{"y":null}]}],)"
      R"("@odata.nextLink":"http://h/x?$skiptoken=1"})";
  ASSERT_TRUE(two_steps(page).error.empty());
  std::mt19937 rng(7);
  for (size_t cut = 0; cut < page.size(); ++cut) {
    std::string body = page.substr(0, cut);
    Outcome want = two_steps(body);
    ASSERT_FALSE(want.error.empty()) << body;
    ASSERT_NO_FATAL_FAILURE(expect_same(read_as_it_arrives(body, rng), want, body));
    ASSERT_NO_FATAL_FAILURE(expect_same(one_read(body), want, body));
  }
}

}  // namespace
}  // namespace bc2pg

namespace bc2pg {
namespace {

// Load_rows takes a page as it is (already cleaned): an empty text is a value, whichever reader,
// the streaming one or the tree, the page goes to.
TEST(One_read, LoadRowsKeepsEmptyTextsAndEscapesAsGiven) {
  struct Case {
    const char* name;
    const char* record;
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {"an empty text", R"({"name":""})", ""},
      {"an empty text in a page the tree reads", R"({"name":"x","name":""})", ""},
      {"an escape left alone", R"({"name":"a_x0041_b"})", "a_x0041_b"},
      {"a NUL kept", R"({"name":"a\u0000b"})", std::string("a\0b", 3)},
      {"null", R"({"name":null})", std::nullopt},
  };
  for (const Case& c : cases) {
    Copier_kinds_copier copier(nullptr);
    Load_rows_result r = copier.Load_rows(std::string(R"({"value":[)") + c.record + "]}");
    ASSERT_FALSE(r.error) << c.name << ": " << r.error->message();
    ASSERT_EQ(copier.Rows->size(), 1u) << c.name;
    EXPECT_EQ((*copier.Rows)[0].Name, c.want) << c.name;
  }
}

}  // namespace
}  // namespace bc2pg

namespace bc2pg {
namespace {

// Records whose reading the clean-up's rules decide, as their own words give it, read alike by
// every path: the whole page, its body in random chunks, every record by the tree, and the
// clean-up followed by Load_rows. `name`, `amount` and `entry_no` are the one record's values
// after it.
TEST(One_read, TheCleanUpsRulesGiveTheseValuesOnEveryPath) {
  struct Case {
    const char* what;
    std::string record;
    std::optional<std::string> name;
    std::optional<double> amount;
    std::optional<int64_t> entry_no = {};
  };
  const Case cases[] = {
      // A name is never cleaned: one that is no field's key, whatever its bytes, fills nothing.
      {"an invalid byte after a field's name", "{\"name\":\"real\",\"name\xff\":\"fake\"}", "real", {}},
      {"an invalid byte before a field's name", "{\"name\":\"real\",\"\xfename\":\"fake\"}", "real", {}},
      {"a name that is a field's only once cleaned", "{\"name\xfe\":\"x\",\"amount\":1}", {}, 1},
      {"a case variant with an invalid byte", "{\"NAME\xff\":\"x\"}", {}, {}},
      {"an invalid name among plain members", "{\"amount\":2,\"am\xc3ount\":3,\"name\":\"n\"}", "n", 2},
      // Escapes are decoded first; bytes dropped afterwards make no escape of what remains.
      {"an invalid byte inside an escape",
       "{\"name\":\"_x00\xff"
       "41_\"}",
       "_x0041_",
       {}},
      {"an invalid byte before an escape's end", "{\"name\":\"_x0041\xff_\"}", "_x0041_", {}},
      {"an invalid byte beside an escape", "{\"name\":\"\xff_x0041_\"}", "A", {}},
      {"an escape of an underscore before an escape", "{\"name\":\"\xff_x005F_x0041_\"}", "_x0041_", {}},
      {"an invalid byte after an escape's underscore", "{\"name\":\"_\xffx0041_\"}", "_x0041_", {}},
      {"only invalid bytes", "{\"name\":\"\xff\xfe\",\"amount\":1}", {}, 1},
      // A NUL that breaks an escape goes only after the escapes were decoded, in a record that is
      // mended as in one that is not.
      {"a NUL inside an escape", R"({"name":"_\u0000x0041_"})", "_x0041_", {}},
      {"a NUL inside an escape, an invalid byte after", "{\"name\":\"_\\u0000x0041_\xff\"}", "_x0041_", {}},
      {"a NUL inside an escape, an invalid byte before",
       "{\"name\":\"a\xff_\\u0000x0041_\"}",
       "a_x0041_",
       {}},
      {"a NUL inside an escape after a lone surrogate",
       R"({"name":"\ud800_\u0000x0041_"})",
       "\xef\xbf\xbd_x0041_",
       {}},
      {"a NUL inside one escape, another escape after a cut sequence",
       "{\"name\":\"\xc3_\\u0000x0041_ _x0042_\"}",
       "_x0041_ B",
       {}},
      {"a NUL inside an escape, an invalid byte in another field",
       "{\"renamed\":\"a\xff"
       "b\",\"name\":\"\xc3\xa9_\\u0000x0041_\"}",
       "\xc3\xa9_x0041_",
       {}},
      {"a NUL inside an escape, an invalid byte in a member that names no field",
       "{\"unknown\":\"a\xff"
       "b\",\"name\":\"\xc3\xa9_\\u0000x0041_\"}",
       "\xc3\xa9_x0041_",
       {}},
      // NUL characters go before invalid bytes are looked for: a NUL inside a character leaves
      // it whole, as an escape of 0000 does.
      {"a NUL inside a two-byte character", "{\"name\":\"\xc3\\u0000\xa9\"}", "\xc3\xa9", {}},
      {"a NUL inside a three-byte character", "{\"name\":\"\xe2\x82\\u0000\xac\"}", "\xe2\x82\xac", {}},
      {"a NUL inside a character, an escape after",
       "{\"name\":\"\xc3\\u0000\xa9_x0041_\"}",
       "\xc3\xa9"
       "A",
       {}},
      {"a NUL inside a four-byte character, a lone surrogate after",
       "{\"name\":\"\xf0\x9f\\u0000\x98\x80\\udc00\"}",
       "\xf0\x9f\x98\x80\xef\xbf\xbd",
       {}},
      {"an escape of 0000 inside a character", "{\"name\":\"\xc3_x0000_\xa9\"}", "\xc3\xa9", {}},
      // A number field's double passes as it is.
      {"minus zero with a fraction", R"({"amount":-0.0})", {}, -0.0},
      {"minus zero", R"({"amount":-0})", {}, -0.0},
      {"minus zero with an exponent", R"({"amount":-0e3})", {}, -0.0},
      {"zero", R"({"amount":0})", {}, 0.0},
      {"an exponent of minus zero", R"({"amount":1e-0})", {}, 1.0},
      {"minus zero in a text", R"({"name":"a-0","amount":-0})", "a-0", -0.0},
      // An integer field reads the double that a number with a fraction or an exponent, or an
      // integer beyond 64 bits, passes through: -2^63 is the 64-bit minimum however it is written.
      {"the minimum", R"({"entry_no":-9223372036854775808})", {}, {}, INT64_MIN},
      {"the minimum with a fraction", R"({"entry_no":-9223372036854775808.0})", {}, {}, INT64_MIN},
      {"the minimum with an exponent", R"({"entry_no":-9.223372036854775808e18})", {}, {}, INT64_MIN},
      {"a literal below the minimum that rounds to it",
       R"({"entry_no":-9223372036854775809})",
       {},
       {},
       INT64_MIN},
  };
  std::mt19937 rng(33);
  for (const Case& c : cases) {
    const std::string page = R"({"value":[)" + c.record + "]}";
    const Outcome want = two_steps(page);
    ASSERT_EQ(want.error, "") << c.what;
    const Outcome reads[] = {one_read(page), read_as_it_arrives(page, rng), read_by_the_tree(page, rng)};
    for (const Outcome& got : reads) ASSERT_NO_FATAL_FAILURE(expect_same(got, want, c.what));
    Copier_kinds_copier copier(nullptr);
    auto cleaned = clean_removing_json_elements(page);
    ASSERT_TRUE(cleaned) << c.what;
    ASSERT_FALSE(copier.Load_rows(*cleaned).error) << c.what;
    ASSERT_EQ(copier.Rows->size(), 1u) << c.what;
    const Copier_kinds& k = (*copier.Rows)[0];
    EXPECT_EQ(k.Name, c.name) << c.what;
    EXPECT_EQ(k.Entry_no, c.entry_no) << c.what;
    ASSERT_EQ(k.Amount.has_value(), c.amount.has_value()) << c.what;
    if (c.amount) {
      EXPECT_EQ(*k.Amount, *c.amount) << c.what;
      EXPECT_EQ(std::signbit(*k.Amount), std::signbit(*c.amount)) << c.what;
    }
  }
}

}  // namespace
}  // namespace bc2pg
