// Load_rows on a page already cleaned: the records it decodes into the copier's list, the
// envelope's members, and the errors that fail a page and keep the previous page's records.
#include <gtest/gtest.h>

#include <cmath>

#include "bc/object_profile.hpp"
#include "support/test_tables.hpp"

namespace bc2pg {
namespace {

// Wraps records in an envelope with a context and the value list. `extra` goes between the two and
// must start with a comma, so a next link given as a comma and its member lands before "value".
std::string page_of(const std::string& records, const std::string& extra = "") {
  return "{\"@odata.context\":\"ctx\"" + extra + ",\"value\":[" + records + "]}";
}

// A page is held as its COPY text, which writes points in time in UTC; the records read back
// from it (the row-by-row fallback's values and row JSON) keep each time as it came: its offset,
// its fraction, and instants that the text form cannot give back at all.
TEST(Load_rows, RecordsReadBackFromThePageKeepTheirPointsInTime) {
  // These stamps cover offsets, nine fraction digits, and instants that leave four-digit years
  // once in UTC. 0000-01-01T00:30:00+01:00 is 23:30 on the day before year 0000, and
  // 9999-12-31T23:59:59-05:00 is 04:59:59 in year 10000.
  const char* stamps[] = {
      "2024-05-01T10:20:30.123456789+02:00", "2024-05-01T10:20:30Z",
      "0000-12-31T23:30:00-01:00",           "0000-06-01T00:00:00Z",
      "0000-01-01T00:30:00+01:00",           "9999-12-31T23:59:59-05:00",
      "1970-01-01T00:00:00.5-00:30",
  };
  for (const char* stamp : stamps) {
    // A fresh copier for each stamp, so Rows holds only this page's two records.
    Copier_kinds_copier copier(nullptr);
    // The same stamp fills the optional stamp and the common system_modified_at field; the second
    // record has neither.
    auto r = copier.Load_rows(page_of(std::string(R"({"system_id":"u","stamp":")") + stamp +
                                      R"(","system_modified_at":")" + stamp + R"("},{"name":"x"})"));
    // The streamed message is evaluated only when the assertion fails, so error is dereferenced
    // only when it holds one.
    ASSERT_FALSE(r.error) << stamp << ": " << r.error->message();
    ASSERT_EQ(copier.Rows->size(), 2u) << stamp;
    const Copier_kinds& k = (*copier.Rows)[0];
    ASSERT_TRUE(k.Stamp) << stamp;
    EXPECT_EQ(k.Stamp->rfc3339(), stamp);
    EXPECT_EQ(k.Modified_at.rfc3339(), stamp);
    // An absent optional stays empty, while the non-optional modification time reads as the zero
    // time.
    EXPECT_FALSE((*copier.Rows)[1].Stamp) << stamp;
    EXPECT_TRUE((*copier.Rows)[1].Modified_at.is_zero()) << stamp;
  }
}

TEST(Load_rows, DecodesEveryKind) {
  Copier_kinds_copier copier(nullptr);
  auto r = copier.Load_rows(page_of(
      R"({"system_id":"u1","name":"a\tb\u00e9","amount":-12.5,"flag":true,"entry_no":-9223372036854775808,)"
      R"("stamp":"2024-05-01T10:20:30.123456789+02:00","day":"0001-01-01","clock":"00:00:00",)"
      R"("picture":"AAEC\r\n/w==","renamed":"r","system_created_at":"0001-01-01T00:00:00Z",)"
      R"("system_created_by":"c","system_modified_at":"2024-01-01T00:00:00Z","system_modified_by":"m",)"
      R"("@odata.etag":"W/\"1\"","unknown":{"a":[1,2]}})",
      ",\"@odata.nextLink\":\"https://next\""));
  ASSERT_FALSE(r.error) << r.error->message();
  EXPECT_EQ(r.count, 1);
  EXPECT_EQ(r.next_uri, "https://next");
  ASSERT_TRUE(copier.Rows);
  ASSERT_EQ(copier.Rows->size(), 1u);
  const Copier_kinds& k = (*copier.Rows)[0];
  EXPECT_EQ(k.Source_uid, "u1");
  EXPECT_EQ(k.Name, "a\tb\xc3\xa9");
  EXPECT_EQ(k.Amount, -12.5);
  EXPECT_EQ(k.Flag, true);
  EXPECT_EQ(k.Entry_no, INT64_MIN);
  ASSERT_TRUE(k.Stamp);
  EXPECT_EQ(k.Stamp->rfc3339(), "2024-05-01T10:20:30.123456789+02:00");
  EXPECT_EQ(k.Day, "0001-01-01");
  EXPECT_EQ(k.Clock, "00:00:00");
  EXPECT_EQ(k.Picture, (Bytes{0, 1, 2, 0xff}));
  EXPECT_EQ(k.Renamed_1, "r");
  // A creation time of 0001-01-01T00:00:00Z reads as the zero time.
  EXPECT_TRUE(k.Created_at.is_zero());
  EXPECT_EQ(k.Created_by_uid, "c");
  EXPECT_EQ(k.Modified_at.rfc3339(), "2024-01-01T00:00:00Z");
  EXPECT_EQ(k.Modified_by_uid, "m");
  // The etag's escaped quotes are decoded into Source_hash.
  EXPECT_EQ(k.Source_hash, "W/\"1\"");
}

// A missing or null value list gives no records and no error, and a next link beside it is still
// read. A null element still counts as a record, and "VALUE" is taken for the list.
TEST(Load_rows, EnvelopeCases) {
  struct Case {
    const char* name;
    std::string page;
    int64_t count;
    std::string next;
  };
  const Case cases[] = {
      {"empty value", R"({"value":[]})", 0, ""},
      {"missing value", R"({"@odata.context":"c"})", 0, ""},
      {"missing value with next link", R"({"@odata.nextLink":"n"})", 0, "n"},
      {"null value", R"({"value":null})", 0, ""},
      {"null value with next link", R"({"value":null,"@odata.nextLink":"n"})", 0, "n"},
      {"null next link", R"({"value":[{}],"@odata.nextLink":null})", 1, ""},
      {"null element", R"({"value":[null,{"name":"x"}]})", 2, ""},
      {"case variant of value", R"({"VALUE":[{}]})", 1, ""},
  };
  for (const Case& c : cases) {
    Copier_kinds_copier copier(nullptr);
    auto r = copier.Load_rows(c.page);
    ASSERT_FALSE(r.error) << c.name << ": " << r.error->message();
    EXPECT_EQ(r.count, c.count) << c.name;
    EXPECT_EQ(r.next_uri, c.next) << c.name;
    // Rows is set even when the page has no records, so its size can be compared with the count.
    ASSERT_TRUE(copier.Rows) << c.name;
    EXPECT_EQ(copier.Rows->size(), static_cast<size_t>(c.count)) << c.name;
  }
}

TEST(Load_rows, ANullElementOrNullMembersLeaveEveryFieldAbsent) {
  Copier_kinds_copier copier(nullptr);
  auto r = copier.Load_rows(page_of(
      R"(null,{"system_id":null,"name":null,"amount":null,"flag":null,"entry_no":null,"stamp":null,"day":null,)"
      R"("clock":null,"picture":null,"renamed":null,"system_created_at":null,"@odata.etag":null})"));
  ASSERT_FALSE(r.error) << r.error->message();
  // Both records, the null element and the object of nulls, read the same: text fields empty,
  // optionals empty, times zero.
  for (const Copier_kinds& k : *copier.Rows) {
    EXPECT_EQ(k.Source_uid, "");
    EXPECT_FALSE(k.Name || k.Amount || k.Flag || k.Entry_no || k.Stamp || k.Day || k.Clock || k.Picture ||
                 k.Renamed_1);
    EXPECT_TRUE(k.Created_at.is_zero());
    EXPECT_TRUE(k.Modified_at.is_zero());
    EXPECT_EQ(k.Source_hash, "");
  }
}

// The exact key wins whether it comes before or after the variant. A variant alone fills the
// field, the system_id and renamed keys included.
TEST(Load_rows, TheExactKeyWinsOverACaseVariantWhereverItStands) {
  Copier_kinds_copier copier(nullptr);
  auto r = copier.Load_rows(page_of(R"({"NAME":"variant","name":"exact"},{"name":"exact","Name":"variant"},)"
                                    R"({"Name":"only variant"},{"SYSTEM_ID":"u","Renamed":"r"})"));
  ASSERT_FALSE(r.error) << r.error->message();
  EXPECT_EQ((*copier.Rows)[0].Name, "exact");
  EXPECT_EQ((*copier.Rows)[1].Name, "exact");
  EXPECT_EQ((*copier.Rows)[2].Name, "only variant");
  EXPECT_EQ((*copier.Rows)[3].Source_uid, "u");
  EXPECT_EQ((*copier.Rows)[3].Renamed_1, "r");
}

TEST(Load_rows, NumbersBeyond64BitsAreNumbersButNotIntegers) {
  Copier_kinds_copier copier(nullptr);
  // 1e20 is beyond the 64-bit range but is a valid double for amount, and a long digit string
  // stays text.
  auto r = copier.Load_rows(page_of(R"({"amount":100000000000000000000,"name":"12345678901234567890123"})"));
  ASSERT_FALSE(r.error) << r.error->message();
  EXPECT_EQ((*copier.Rows)[0].Amount, 1e20);
  EXPECT_EQ((*copier.Rows)[0].Name, "12345678901234567890123");
  // The copier is reused here; the same literal in the integer field fails the page.
  r = copier.Load_rows(page_of(R"({"entry_no":100000000000000000000})"));
  ASSERT_TRUE(r.error);
}

// A page already cleaned writes the double -0 as "-0": a number field keeps its sign, an integer
// field reads 0. A "-0.0" as written is a number with a fraction, in its own record or beside a
// record that holds a "-0".
TEST(Load_rows, MinusZeroIsANumbersSignAndAnIntegersZero) {
  struct Case {
    const char* name;
    const char* records;
    bool fails;
  };
  const Case cases[] = {
      {"-0 in both", R"({"amount":-0,"entry_no":-0})", false},
      {"-0.0 in an integer", R"({"entry_no":-0.0})", true},
      {"-0.0 in an integer beside a record with -0", R"({"entry_no":-0},{"entry_no":-0.0})", true},
  };
  for (const Case& c : cases) {
    Copier_kinds_copier copier(nullptr);
    auto r = copier.Load_rows(page_of(c.records));
    ASSERT_EQ(r.error.has_value(), c.fails) << c.name;
    if (c.fails) {
      // A failing -0.0 is reported as a fraction, even beside a record whose -0 the integer field
      // accepts.
      EXPECT_NE(r.error->message().find("number with a fraction or an exponent"), std::string::npos)
          << c.name;
      continue;
    }
    const Copier_kinds& k = (*copier.Rows)[0];
    EXPECT_EQ(k.Entry_no, 0) << c.name;
    ASSERT_TRUE(k.Amount.has_value()) << c.name;
    // Comparing with 0 holds for both signs, so signbit is what shows that the minus was kept.
    EXPECT_TRUE(*k.Amount == 0 && std::signbit(*k.Amount)) << c.name;
  }
}

// Each bad page follows a good one on the same copier. The error must carry the prefix and more,
// with no cause, zero count and no next link, and Rows must still hold the previous page's single
// record.
TEST(Load_rows, OneBadValueFailsThePageAndKeepsThePreviousRows) {
  struct Case {
    const char* name;
    std::string page;
  };
  // Faults in the envelope, in members that fill no field, in a field's kind or form, and in a
  // later record after a good one all fail the whole page. "QQ" is Base64 without its padding.
  const Case cases[] = {
      {"not JSON", "not json"},
      {"truncated", R"({"value":[{"name":"a"})"},
      {"bad literal in an unknown member", R"({"value":[{"unknown":tru}]})"},
      {"page not an object", R"([1])"},
      {"page null", "null"},
      {"value not a list", R"({"value":{"name":"a"}})"},
      {"element not an object", R"({"value":[1]})"},
      {"next link not a text", R"({"value":[],"@odata.nextLink":5})"},
      {"context not a text", R"({"value":[],"@odata.context":[]})"},
      {"text from a number", page_of(R"({"name":1})")},
      {"Date_only from a number", page_of(R"({"day":20240101})")},
      {"Time_only from a boolean", page_of(R"({"clock":true})")},
      {"common text from a number", page_of(R"({"system_id":1})")},
      {"number from a text", page_of(R"({"amount":"1.5"})")},
      {"boolean from a number", page_of(R"({"flag":1})")},
      {"boolean from a text", page_of(R"({"flag":"true"})")},
      {"integer from a text", page_of(R"({"entry_no":"1"})")},
      {"integer with a fraction", page_of(R"({"entry_no":1.0})")},
      {"integer with an exponent", page_of(R"({"entry_no":1e3})")},
      {"integer above 64 bits", page_of(R"({"entry_no":9223372036854775808})")},
      {"integer below 64 bits", page_of(R"({"entry_no":-9223372036854775809})")},
      {"date-time not RFC 3339", page_of(R"({"stamp":"2024-05-01 10:20:30"})")},
      {"date-time without offset", page_of(R"({"stamp":"2024-05-01T10:20:30"})")},
      {"date-time from a number", page_of(R"({"stamp":0})")},
      {"common date-time not RFC 3339", page_of(R"({"system_modified_at":"yesterday"})")},
      {"bytes not Base64", page_of(R"({"picture":"!!!!"})")},
      {"bytes without padding", page_of(R"({"picture":"QQ"})")},
      {"bytes from a number", page_of(R"({"picture":1})")},
      {"renamed key from a number", page_of(R"({"renamed":1})")},
      {"second record bad", page_of(R"({"name":"ok"},{"flag":"no"})")},
  };
  for (const Case& c : cases) {
    Copier_kinds_copier copier(nullptr);
    // Loads one record, so the failed page can be seen to leave it in place.
    ASSERT_FALSE(copier.Load_rows(page_of(R"({"name":"previous"})")).error);
    auto r = copier.Load_rows(c.page);
    ASSERT_TRUE(r.error) << c.name;
    EXPECT_TRUE(r.error->message().starts_with("failed to parse JSON response: ")) << r.error->message();
    // The text after the prefix must not be empty.
    EXPECT_GT(r.error->message().size(), std::string("failed to parse JSON response: ").size());
    EXPECT_EQ(r.error->cause(), nullptr);
    EXPECT_EQ(r.count, 0) << c.name;
    EXPECT_EQ(r.next_uri, "") << c.name;
    ASSERT_TRUE(copier.Rows) << c.name;
    ASSERT_EQ(copier.Rows->size(), 1u) << c.name;
    EXPECT_EQ((*copier.Rows)[0].Name, "previous") << c.name;
  }
}

// A page that is no JSON fails with the parser's first error in its text, the one that reading
// the whole text gives, wherever the faults lie in the records and the envelope; nesting counts
// from the page's top, so that a record may nest two levels less deep than a whole text.
TEST(Load_rows, APageThatIsNoJsonFailsWithTheFirstErrorInItsText) {
  // nested(n) gives n opening brackets, then n closing ones, so nested(2) is "[[]]" and its depth
  // is n.
  auto nested = [](size_t n) { return std::string(n, '[') + std::string(n, ']'); };
  struct Case {
    std::string page;
    std::string message;
  };
  // The fault named is the one that comes first in the text, before faults in later records or the
  // envelope. Depth counts the page's object, the list and the record: 3 + 1022 = 1025 is too
  // deep, while 3 + 1021 = 1024 passes and fails only as an array in a text field. In the
  // envelope, 1 + 1024 is too deep, and 1 + 1023 passes to reach the stray comma.
  const Case cases[] = {
      {R"({"value":[{"flag":fale,"name":"x",{"name":"y"}]})",
       "Problem while parsing an atom starting with the letter 'f'"},
      {R"({"value":[{"name":"x"},{"entry_no":1.e5 ,{"name":"y"}]})", "Problem while parsing a number"},
      {R"({"value":[{"name":"\q"},{"name":"y"]})", "Problem while parsing a string"},
      {"{\"value\":[{\"name\":\"\xff\"},{\"name\":1,}]}", "The input is not valid UTF-8"},
      {"{\"value\":[{\"name\":\"x\"}],\"next\":\"\xe2\x82\"", "The input is not valid UTF-8"},
      {R"({"value":[{"name":)" + nested(1022) + "}]}",
       "The JSON document was too deep (too many nested objects and arrays)"},
      {R"({"value":[{"name":)" + nested(1021) + "}]}",
       R"(cannot decode array into field "name" (text) of Copier_kinds)"},
      {R"({"value":[],"other":)" + nested(1024) + "}",
       "The JSON document was too deep (too many nested objects and arrays)"},
      {R"({"value":[],"other":)" + nested(1023) + ",\"next\":1,}",
       "The JSON document has an improper structure: "
       "missing or superfluous commas, braces, missing keys, etc."},
  };
  for (const Case& c : cases) {
    Copier_kinds_copier copier(nullptr);
    auto r = copier.Load_rows(c.page);
    ASSERT_TRUE(r.error) << c.page;
    // The whole message is compared, prefix and parser text together.
    EXPECT_EQ(r.error->message(), "failed to parse JSON response: " + c.message) << c.page;
  }
}

// The object profile's table_id given as the text "17" fails the page, and the message names the
// field.
TEST(Load_rows, ObjectProfileTableIdAsTextFailsThePage) {
  auto copier = New_object_profile_copier(nullptr);
  auto r = copier->Load_rows(R"({"value":[{"table_id":"17"}]})");
  ASSERT_TRUE(r.error);
  EXPECT_NE(r.error->message().find("table_id"), std::string::npos) << r.error->message();
}

}  // namespace
}  // namespace bc2pg
