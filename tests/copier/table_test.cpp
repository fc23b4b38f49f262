// The table engine without a database: construction, decoding, the row JSON, the messages and
// the rendering of server errors.
#include <gtest/gtest.h>

#include <cmath>

#include "bc/gl_account.hpp"
#include "bc/gl_entry.hpp"
#include "bc/object_profile.hpp"
#include "copier/table_engine.hpp"
#include "platform/base64.hpp"
#include "support/test_tables.hpp"

namespace bc2pg {
namespace {

std::string page_of(const std::string& records, const std::string& extra = "") {
  return "{\"@odata.context\":\"ctx\"" + extra + ",\"value\":[" + records + "]}";
}

TEST(Table_copier, ObjectProfileIsBuiltWithItsFixedValues) {
  auto copier = New_object_profile_copier(nullptr);
  Pg_copier& base = copier->Pg_copier_get();
  EXPECT_EQ(&base, static_cast<Pg_copier*>(copier.get()));
  EXPECT_EQ(base.Source_table_id, -55001);
  EXPECT_EQ(base.Sink_table_id, 55001);
  EXPECT_EQ(base.Db_table_name, "object_profile");
  EXPECT_EQ(base.Api_name, "object_profile");
  EXPECT_EQ(base.Schema_table.schema, "q");
  EXPECT_EQ(base.Schema_table.table, "bc_object_profile");
  EXPECT_EQ(base.Column_names,
            (std::vector<std::string>{"source_uid", "table_id", "object_name", "row_count", "error_message",
                                      "created_at", "created_by_uid", "modified_at", "modified_by_uid",
                                      "source_hash", "load_id"}));
  EXPECT_EQ(
      base.Insert_sql,
      "\nINSERT INTO q.bc_object_profile (source_uid, table_id, object_name, row_count, error_message, "
      "created_at, created_by_uid, modified_at, modified_by_uid, source_hash, load_id) \nVALUES \n($1, $2, "
      "$3, $4, $5, $6, $7, $8, $9, $10, $11)");
  EXPECT_EQ(base.Db, nullptr);
  EXPECT_FALSE(base.Prior_modified_at);
  EXPECT_FALSE(base.Prior_load_id);
  EXPECT_EQ(base.Parent_load_id, 0);
  EXPECT_EQ(base.Load_id, 0);
  EXPECT_EQ(base.Load_scope, Load_Scope::LOAD_SCOPE_UNSPECIFIED);
  EXPECT_EQ(base.Preferred_load_scope, Load_Scope::LOAD_SCOPE_UNSPECIFIED);
  EXPECT_FALSE(base.Row_count);
  EXPECT_EQ(base.Next_uri, "");
  EXPECT_TRUE(base.Errors.empty());
  EXPECT_FALSE(copier->Rows);
}

TEST(Table_copier, WideTablesHaveTheirColumnCountsAndOnePlaceholderPerColumn) {
  struct Case {
    std::unique_ptr<Pg_copier_interface> copier;
    size_t columns;
    int64_t number;
  };
  Case cases[] = {{New_gl_entry_copier(nullptr), 108, 17}, {New_gl_account_copier(nullptr), 90, 15}};
  for (auto& c : cases) {
    Pg_copier& base = c.copier->Pg_copier_get();
    EXPECT_EQ(base.Column_names.size(), c.columns) << base.Db_table_name;
    EXPECT_EQ(base.Column_names.front(), "source_uid");
    EXPECT_EQ(base.Column_names.back(), "load_id");
    EXPECT_EQ(base.Sink_table_id, c.number);
    EXPECT_NE(base.Insert_sql.find("$" + std::to_string(c.columns) + ")"), std::string::npos);
    EXPECT_EQ(base.Insert_sql.find("$" + std::to_string(c.columns + 1)), std::string::npos);
  }
  const Table_def& account = table_def_of<Gl_account>();
  bool has_picture = false;
  for (const Field_def& f : account.fields)
    has_picture |= f.column() == "picture" && f.kind == Field_kind::bytes;
  EXPECT_TRUE(has_picture);
  EXPECT_EQ(table_def_of<Gl_entry>().fields[1].column(), "entry_no");
  EXPECT_EQ(table_def_of<Gl_entry>().fields[2].column(), "g_l_account_no");
}

TEST(Table_copier, MessagesAppendSWhateverTheLastLetter) {
  Table_def user{"User", "user_1", "user", 2000000120, {}, 0, 0};
  Table_def archives{"Vyt_purch_rcpt_invoice_archives",
                     "vyt_purch_rcpt_invoice_archives",
                     "vyt_purch_rcpt_invoice_archive",
                     51006,
                     {},
                     0,
                     0};
  EXPECT_EQ(table_def_of<Gl_entry>().copy_message(), "failed Gl_entrys Copy_using_pg: %w");
  EXPECT_EQ(table_def_of<Object_profile>().copy_message(), "failed Object_profiles Copy_using_pg: %w");
  EXPECT_EQ(table_def_of<Object_profile>().row_message(),
            "failed to insert row into q.bc_object_profile: %w");
  EXPECT_EQ(table_def_of<Object_profile>().row_recording_message(),
            "object_profile Handle_row_error failed: %w, source_uid: %s, j_row_data: %s");
  EXPECT_EQ(archives.copy_message(), "failed Vyt_purch_rcpt_invoice_archivess Copy_using_pg: %w");
  EXPECT_EQ(user.copy_message(), "failed Users Copy_using_pg: %w");
  EXPECT_EQ(user.row_message(), "failed to insert row into q.bc_user_1: %w");
  EXPECT_EQ(user.row_recording_message(),
            "user_1 Handle_row_error failed: %w, source_uid: %s, j_row_data: %s");
  EXPECT_EQ(user.Insert_sql(), "\nINSERT INTO q.bc_user_1 (load_id) \nVALUES \n($1)");
}

// A page is held as its COPY text, which writes points in time in UTC; the records read back
// from it (the row-by-row fallback's values and row JSON) keep each time as it came: its offset,
// its fraction, and instants that the text form cannot give back at all.
TEST(Load_rows, RecordsReadBackFromThePageKeepTheirPointsInTime) {
  const char* stamps[] = {
      "2024-05-01T10:20:30.123456789+02:00", "2024-05-01T10:20:30Z",
      "0000-12-31T23:30:00-01:00",           "0000-06-01T00:00:00Z",
      "0000-01-01T00:30:00+01:00",           "9999-12-31T23:59:59-05:00",
      "1970-01-01T00:00:00.5-00:30",
  };
  for (const char* stamp : stamps) {
    Copier_kinds_copier copier(nullptr);
    auto r = copier.Load_rows(page_of(std::string(R"({"system_id":"u","stamp":")") + stamp +
                                      R"(","system_modified_at":")" + stamp + R"("},{"name":"x"})"));
    ASSERT_FALSE(r.error) << stamp << ": " << r.error->message();
    ASSERT_EQ(copier.Rows->size(), 2u) << stamp;
    const Copier_kinds& k = (*copier.Rows)[0];
    ASSERT_TRUE(k.Stamp) << stamp;
    EXPECT_EQ(k.Stamp->rfc3339(), stamp);
    EXPECT_EQ(k.Modified_at.rfc3339(), stamp);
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
  EXPECT_TRUE(k.Created_at.is_zero());
  EXPECT_EQ(k.Created_by_uid, "c");
  EXPECT_EQ(k.Modified_at.rfc3339(), "2024-01-01T00:00:00Z");
  EXPECT_EQ(k.Modified_by_uid, "m");
  EXPECT_EQ(k.Source_hash, "W/\"1\"");
}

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
  for (const Copier_kinds& k : *copier.Rows) {
    EXPECT_EQ(k.Source_uid, "");
    EXPECT_FALSE(k.Name || k.Amount || k.Flag || k.Entry_no || k.Stamp || k.Day || k.Clock || k.Picture ||
                 k.Renamed_1);
    EXPECT_TRUE(k.Created_at.is_zero());
    EXPECT_TRUE(k.Modified_at.is_zero());
    EXPECT_EQ(k.Source_hash, "");
  }
}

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
  auto r = copier.Load_rows(page_of(R"({"amount":100000000000000000000,"name":"12345678901234567890123"})"));
  ASSERT_FALSE(r.error) << r.error->message();
  EXPECT_EQ((*copier.Rows)[0].Amount, 1e20);
  EXPECT_EQ((*copier.Rows)[0].Name, "12345678901234567890123");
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
      EXPECT_NE(r.error->message().find("number with a fraction or an exponent"), std::string::npos)
          << c.name;
      continue;
    }
    const Copier_kinds& k = (*copier.Rows)[0];
    EXPECT_EQ(k.Entry_no, 0) << c.name;
    ASSERT_TRUE(k.Amount.has_value()) << c.name;
    EXPECT_TRUE(*k.Amount == 0 && std::signbit(*k.Amount)) << c.name;
  }
}

TEST(Load_rows, OneBadValueFailsThePageAndKeepsThePreviousRows) {
  struct Case {
    const char* name;
    std::string page;
  };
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
    ASSERT_FALSE(copier.Load_rows(page_of(R"({"name":"previous"})")).error);
    auto r = copier.Load_rows(c.page);
    ASSERT_TRUE(r.error) << c.name;
    EXPECT_TRUE(r.error->message().starts_with("failed to parse JSON response: ")) << r.error->message();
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
  auto nested = [](size_t n) { return std::string(n, '[') + std::string(n, ']'); };
  struct Case {
    std::string page;
    std::string message;
  };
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
    EXPECT_EQ(r.error->message(), "failed to parse JSON response: " + c.message) << c.page;
  }
}

TEST(Load_rows, ObjectProfileTableIdAsTextFailsThePage) {
  auto copier = New_object_profile_copier(nullptr);
  auto r = copier->Load_rows(R"({"value":[{"table_id":"17"}]})");
  ASSERT_TRUE(r.error);
  EXPECT_NE(r.error->message().find("table_id"), std::string::npos) << r.error->message();
}

TEST(Base64, DecodesWithLineBreaksAndRoundTrips) {
  struct Case {
    const char* text;
    bool ok;
    Bytes bytes;
  };
  const Case cases[] = {
      {"", true, {}},
      {"QQ==", true, {'A'}},
      {"QUI=", true, {'A', 'B'}},
      {"QUJD", true, {'A', 'B', 'C'}},
      {"QU\nJD\r\n", true, {'A', 'B', 'C'}},
      {"QQ=", false, {}},
      {"QQ", false, {}},
      {"Q===", false, {}},
      {"QQ==QQ==", false, {}},
      {"QU JD", false, {}},
      {"QUJD-_==", false, {}},
      {"QUJD\nQQ=\n=", true, {'A', 'B', 'C', 'A'}},
      {"Q=Q=", false, {}},
      {"QUJD=", false, {}},
      {"QUJ=D", false, {}},
  };
  for (const Case& c : cases) {
    Bytes out;
    EXPECT_EQ(base64::decode_lines(c.text, out), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(out, c.bytes) << c.text;
      std::string back;
      table_engine::append_base64(back, out);
      std::string expected;
      for (const char* p = c.text; *p; ++p)
        if (*p != '\r' && *p != '\n') expected += *p;
      EXPECT_EQ(back, expected);
    }
  }
}

TEST(Row_json, ARecordWithEveryOptionalFieldAbsent) {
  Copier_kinds_copier copier(nullptr);
  ASSERT_FALSE(copier.Load_rows(page_of("{}")).error);
  const Table_def& table = table_def_of<Copier_kinds>();
  EXPECT_EQ(table_engine::row_json(table, copier.Rows->store().at(0)),
            R"({"system_created_at":"0001-01-01T00:00:00Z","system_modified_at":"0001-01-01T00:00:00Z",)"
            R"("@odata.etag":""})");
}

TEST(Row_json, EveryKindInFieldOrderUnderItsApiKey) {
  Copier_kinds_copier copier(nullptr);
  auto r = copier.Load_rows(
      page_of(R"({"system_id":"u<1>","name":"a&b\u2028\u2029\"","amount":1e-7,"flag":false,"entry_no":42,)"
              R"("stamp":"2024-05-01T10:20:30.5Z","day":"2024-05-01","clock":"10:20:30","picture":"AAEC",)"
              R"("renamed":"r","system_created_at":"2024-05-01T10:20:30-05:30","@odata.etag":"e"})"));
  ASSERT_FALSE(r.error) << r.error->message();
  EXPECT_EQ(table_engine::row_json(table_def_of<Copier_kinds>(), copier.Rows->store().at(0)),
            R"({"system_id":"u\u003c1\u003e","name":"a\u0026b\u2028\u2029\"","amount":1e-7,"flag":false,)"
            R"("entry_no":42,"stamp":"2024-05-01T10:20:30.5Z","day":"2024-05-01","clock":"10:20:30",)"
            R"("picture":"AAEC","renamed":"r","system_created_at":"2024-05-01T10:20:30-05:30",)"
            R"("system_modified_at":"0001-01-01T00:00:00Z","@odata.etag":"e"})");
  struct Number_case {
    double v;
    const char* text;
  };
  for (auto c : std::vector<Number_case>{{0, "0"},
                                         {1e21, "1e+21"},
                                         {1e20, "100000000000000000000"},
                                         {0.000001, "0.000001"},
                                         {-1.5e-7, "-1.5e-7"},
                                         {0.1, "0.1"}}) {
    (*copier.Rows)[0].Amount = c.v;
    std::string json = table_engine::row_json(table_def_of<Copier_kinds>(), copier.Rows->store().at(0));
    EXPECT_NE(json.find(std::string("\"amount\":") + c.text + ","), std::string::npos) << json;
  }
}

TEST(Row_json, KeepsTheOffsetEachTimeCameWithWhereCopyTextHasUtc) {
  Copier_kinds_copier copier(nullptr);
  ASSERT_FALSE(copier.Load_rows(R"({"value":[{"stamp":"0000-12-31T23:30:00-01:00"}]})").error);
  std::string json = table_engine::row_json(table_def_of<Copier_kinds>(), copier.Rows->store().at(0));
  EXPECT_NE(json.find(R"("stamp":"0000-12-31T23:30:00-01:00")"), std::string::npos) << json;
  std::string copy_line;
  table_engine::append_copy_rows(copy_line, table_def_of<Copier_kinds>(), *copier.page(), 0, 1, SIZE_MAX);
  EXPECT_NE(copy_line.find("\t0001-01-01T00:30:00Z\t"), std::string::npos) << copy_line;
}

TEST(Copy_rows, EncodeAsCopyText) {
  Copier_kinds_copier copier(nullptr);
  auto r = copier.Load_rows(
      page_of(R"({"system_id":"u","name":"t\tn\nr\rb\\q\"","amount":0.1,"flag":true,"entry_no":-1,)"
              R"("stamp":"2024-05-01T10:20:30Z","day":"d","clock":"c","picture":"AP8=","renamed":"x"},{})"));
  ASSERT_FALSE(r.error) << r.error->message();
  std::string out;
  EXPECT_EQ(table_engine::append_copy_rows(out, table_def_of<Copier_kinds>(), *copier.page(), 0, 7, SIZE_MAX),
            2u);
  EXPECT_EQ(
      out,
      "u\tt\\tn\\nr\\rb\\\\q\"\t0.1\tt\t-1\t2024-05-01T10:20:30Z\td\tc\t\\\\x00ff\tx\t0001-01-01T00:00:"
      "00Z\t\t"
      "0001-01-01T00:00:00Z\t\t\t7\n"
      "\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t0001-01-01T00:00:00Z\t\t0001-01-01T00:00:00Z\t\t\t7\n");
}

TEST(Copier, CloseTrackErrorsAndAnEmptyPageNeedNoDatabase) {
  Copier_kinds_copier copier(nullptr);
  EXPECT_EQ(copier.Copy_using_pg(Context::background()).first, 0);
  ASSERT_FALSE(copier.Load_rows(R"({"value":[]})").error);
  auto [count, errors] = copier.Copy_using_pg_fallback_insert_each(Context::background());
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(errors.empty());
  ASSERT_FALSE(copier.Load_rows(page_of("{}")).error);
  copier.Close();
  EXPECT_FALSE(copier.Rows);
  auto [copied, error] = copier.Copy_using_pg(Context::background());
  EXPECT_EQ(copied, 0);
  EXPECT_FALSE(error);
  copier.Track_errors({});
  EXPECT_TRUE(copier.Errors.empty());
  copier.Track_errors({Error("a"), Error("b")});
  copier.Track_errors({Error("c")});
  ASSERT_EQ(copier.Errors.size(), 3u);
  EXPECT_EQ(copier.Errors[2].message(), "c");
}

TEST(Record_list, GrowsAndKeepsItsRecords) {
  Record_list<Copier_kinds> list;
  for (int i = 0; i < 100; ++i) list.add().Name = std::string(40, static_cast<char>('a' + i % 26));
  ASSERT_EQ(list.size(), 100u);
  EXPECT_EQ(list[99].Name, std::string(40, static_cast<char>('a' + 99 % 26)));
  EXPECT_FALSE(list[5].Amount);
  Record_list<Copier_kinds> moved = std::move(list);
  EXPECT_EQ(moved.size(), 100u);
  EXPECT_EQ(list.size(), 0u);
}

TEST(PgError_to_string, RendersTheReportsItems) {
  auto report = [](auto fill) {
    Pg_error_report r;
    fill(r);
    return PgError_to_string(r);
  };
  auto base = [](Pg_error_report& r) {
    r.severity = "ERROR";
    r.code = "42P01";
    r.message = "m";
    r.schema_name = "q";
    r.table_name = "bc_x";
    r.line = 12;
  };
  EXPECT_EQ(report(base), "Severity: ERROR, Code: 42P01, Message: m, Table: q.bc_x, Line: 12");
  EXPECT_EQ(report([&](Pg_error_report& r) {
              base(r);
              r.column_name = "c";
            }),
            "Severity: ERROR, Code: 42P01, Message: m, Column: q.bc_x.c, Line: 12");
  EXPECT_EQ(report([](Pg_error_report& r) { r.column_name = "c"; }), "Column: ..c");
  EXPECT_EQ(report([&](Pg_error_report& r) {
              base(r);
              r.severity_unlocalized = "ERROR";
              r.position = 7;
              r.internal_position = 7;
            }),
            "Severity: ERROR, Code: 42P01, Message: m, Position: 7, Table: q.bc_x, Line: 12");
  EXPECT_EQ(report([](Pg_error_report&) {}), "");
  EXPECT_EQ(report([](Pg_error_report& r) {
              r.severity = "FEHLER";
              r.severity_unlocalized = "ERROR";
              r.code = "23514";
              r.message = "m";
              r.detail = "d";
              r.hint = "h";
              r.position = 3;
              r.internal_position = 4;
              r.internal_query = "iq";
              r.where = "w";
              r.data_type_name = "dt";
              r.constraint_name = "cn";
              r.file = "f.c";
              r.routine = "rt";
            }),
            "Severity: FEHLER, SeverityUnlocalized: ERROR, Code: 23514, Message: m, Detail: d, Hint: h, "
            "Position: 3, InternalPosition: 4, InternalQuery: iq, Where: w, DataTypeName: dt, "
            "ConstraintName: cn, File: f.c, Routine: rt");
}

}  // namespace
}  // namespace bc2pg
