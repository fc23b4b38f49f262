// The table engine without a database: construction, the row JSON, the COPY rows, the messages
// and the rendering of server errors (a page's decoding is the page's, tests/page).
#include <gtest/gtest.h>

#include "bc/gl_account.hpp"
#include "bc/gl_entry.hpp"
#include "bc/object_profile.hpp"
#include "copier/table_engine.hpp"
#include "platform/base64.hpp"
#include "support/test_tables.hpp"

namespace bc2pg {
namespace {

// Builds a minimal OData page by wrapping `records` in a "value" array after an "@odata.context"
// member, with `extra` spliced in between; for example, page_of("{}") gives
// {"@odata.context":"ctx","value":[{}]}.
std::string page_of(const std::string& records, const std::string& extra = "") {
  return "{\"@odata.context\":\"ctx\"" + extra + ",\"value\":[" + records + "]}";
}

TEST(Table_copier, ObjectProfileIsBuiltWithItsFixedValues) {
  auto copier = New_object_profile_copier(nullptr);
  Pg_copier& base = copier->Pg_copier_get();
  // Pg_copier_get hands back the copier itself seen as its base, so the addresses must match and
  // no separate object is involved.
  EXPECT_EQ(&base, static_cast<Pg_copier*>(copier.get()));
  // The source table id is the sink id negated here: -55001 against 55001.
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
  // Insert_sql lists the columns in Column_names order and gives one placeholder per column,
  // numbered from $1, so eleven columns end at $11.
  EXPECT_EQ(
      base.Insert_sql,
      "\nINSERT INTO q.bc_object_profile (source_uid, table_id, object_name, row_count, error_message, "
      "created_at, created_by_uid, modified_at, modified_by_uid, source_hash, load_id) \nVALUES \n($1, $2, "
      "$3, $4, $5, $6, $7, $8, $9, $10, $11)");
  // Built with a null database handle, every piece of load state starts unset or zero, and no rows
  // exist until Load_rows is called.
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
  // Each case pairs a copier with its expected column count and its sink table id.
  Case cases[] = {{New_gl_entry_copier(nullptr), 108, 17}, {New_gl_account_copier(nullptr), 90, 15}};
  for (auto& c : cases) {
    Pg_copier& base = c.copier->Pg_copier_get();
    EXPECT_EQ(base.Column_names.size(), c.columns) << base.Db_table_name;
    EXPECT_EQ(base.Column_names.front(), "source_uid");
    EXPECT_EQ(base.Column_names.back(), "load_id");
    EXPECT_EQ(base.Sink_table_id, c.number);
    // The highest placeholder equals the column count, and none follows it: for 108 columns
    // "$108)" is present and "$109" is absent.
    EXPECT_NE(base.Insert_sql.find("$" + std::to_string(c.columns) + ")"), std::string::npos);
    EXPECT_EQ(base.Insert_sql.find("$" + std::to_string(c.columns + 1)), std::string::npos);
  }
  const Table_def& account = table_def_of<Gl_account>();
  bool has_picture = false;
  for (const Field_def& f : account.fields)
    has_picture |= f.column() == "picture" && f.kind == Field_kind::bytes;
  EXPECT_TRUE(has_picture);
  // Index 0 holds source_uid, as the Column_names front check above shows, so the table's own
  // fields start at index 1.
  EXPECT_EQ(table_def_of<Gl_entry>().fields[1].column(), "entry_no");
  EXPECT_EQ(table_def_of<Gl_entry>().fields[2].column(), "g_l_account_no");
}

// copy_message appends "s" to the type name even when that name already ends in "s", so an
// "...archives" name becomes "...archivess".
TEST(Table_copier, MessagesAppendSWhateverTheLastLetter) {
  // A Table_def with no fields, so Insert_sql checked below carries only the load_id column and
  // $1.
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
  // row_message names the staging table as q.bc_ followed by the second constructor value, not the
  // third.
  EXPECT_EQ(user.row_message(), "failed to insert row into q.bc_user_1: %w");
  EXPECT_EQ(user.row_recording_message(),
            "user_1 Handle_row_error failed: %w, source_uid: %s, j_row_data: %s");
  EXPECT_EQ(user.Insert_sql(), "\nINSERT INTO q.bc_user_1 (load_id) \nVALUES \n($1)");
}

// decode_lines ignores CR and LF anywhere, and rejects missing padding, spaces, the URL-safe
// alphabet and padding anywhere but the end. Line breaks are dropped first, so "QQ=\n=" still
// decodes.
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
      // append_base64 writes no line breaks, so a successful round trip must equal the input with
      // CR and LF removed.
      for (const char* p = c.text; *p; ++p)
        if (*p != '\r' && *p != '\n') expected += *p;
      EXPECT_EQ(back, expected);
    }
  }
}

// When the record has no members, the optional fields are left out of the JSON, while both system
// timestamps fall back to the zero instant and the etag falls back to an empty string.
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
  // Numbers use the shortest round-trip text and switch to exponent form below 1e-6 or from 1e21
  // upward: 1e20 prints in full, while 1e21 and -1.5e-7 use exponents.
  for (auto c : std::vector<Number_case>{{0, "0"},
                                         {1e21, "1e+21"},
                                         {1e20, "100000000000000000000"},
                                         {0.000001, "0.000001"},
                                         {-1.5e-7, "-1.5e-7"},
                                         {0.1, "0.1"}}) {
    (*copier.Rows)[0].Amount = c.v;
    std::string json = table_engine::row_json(table_def_of<Copier_kinds>(), copier.Rows->store().at(0));
    // The trailing comma anchors the match to the whole number, so "0" cannot match the start of
    // "0.1".
    EXPECT_NE(json.find(std::string("\"amount\":") + c.text + ","), std::string::npos) << json;
  }
}

TEST(Row_json, KeepsTheOffsetEachTimeCameWithWhereCopyTextHasUtc) {
  Copier_kinds_copier copier(nullptr);
  // The page has no "@odata.context" member, and Load_rows still accepts it.
  ASSERT_FALSE(copier.Load_rows(R"({"value":[{"stamp":"0000-12-31T23:30:00-01:00"}]})").error);
  std::string json = table_engine::row_json(table_def_of<Copier_kinds>(), copier.Rows->store().at(0));
  EXPECT_NE(json.find(R"("stamp":"0000-12-31T23:30:00-01:00")"), std::string::npos) << json;
  std::string copy_line;
  // The JSON keeps the original offset, but the COPY text is in UTC: 0000-12-31T23:30:00 at -01:00
  // plus one hour gives 0001-01-01T00:30:00Z.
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
  // The return value counts the rows written, 2 here, and the value 7 passed in appears as the
  // last column of each line.
  EXPECT_EQ(table_engine::append_copy_rows(out, table_def_of<Copier_kinds>(), *copier.page(), 0, 7, SIZE_MAX),
            2u);
  // Tab, LF, CR and backslash are escaped with a backslash, while the quote stays as is. Booleans
  // come out as t, bytes as \x hex with the backslash doubled, absent optional fields as \N, and
  // absent common fields as an empty string or the zero instant.
  EXPECT_EQ(
      out,
      "u\tt\\tn\\nr\\rb\\\\q\"\t0.1\tt\t-1\t2024-05-01T10:20:30Z\td\tc\t\\\\x00ff\tx\t0001-01-01T00:00:"
      "00Z\t\t"
      "0001-01-01T00:00:00Z\t\t\t7\n"
      "\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t0001-01-01T00:00:00Z\t\t0001-01-01T00:00:00Z\t\t\t7\n");
}

// No step here reaches the database: copying before any page is loaded gives 0, an empty value
// array yields no rows and no errors, and after Close the copy again gives 0 with no error.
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
  // Track_errors appends in order, so an empty list adds nothing and two calls give three errors,
  // with the last one "c".
  copier.Track_errors({});
  EXPECT_TRUE(copier.Errors.empty());
  copier.Track_errors({Error("a"), Error("b")});
  copier.Track_errors({Error("c")});
  ASSERT_EQ(copier.Errors.size(), 3u);
  EXPECT_EQ(copier.Errors[2].message(), "c");
}

TEST(Record_list, GrowsAndKeepsItsRecords) {
  Record_list<Copier_kinds> list;
  // One hundred records of 40-character names force the list to grow, and earlier records must
  // keep their contents through that growth.
  for (int i = 0; i < 100; ++i) list.add().Name = std::string(40, static_cast<char>('a' + i % 26));
  ASSERT_EQ(list.size(), 100u);
  EXPECT_EQ(list[99].Name, std::string(40, static_cast<char>('a' + 99 % 26)));
  // A newly added record starts with its optional fields empty.
  EXPECT_FALSE(list[5].Amount);
  Record_list<Copier_kinds> moved = std::move(list);
  EXPECT_EQ(moved.size(), 100u);
  // Moving the list leaves the source empty.
  EXPECT_EQ(list.size(), 0u);
}

TEST(PgError_to_string, RendersTheReportsItems) {
  // Fills a new report through the given lambda and renders it.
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
  // Items are joined with ", " in a fixed order, unset items are skipped, and a schema with a
  // table prints as "Table: q.bc_x".
  EXPECT_EQ(report(base), "Severity: ERROR, Code: 42P01, Message: m, Table: q.bc_x, Line: 12");
  EXPECT_EQ(report([&](Pg_error_report& r) {
              base(r);
              r.column_name = "c";
            }),
            "Severity: ERROR, Code: 42P01, Message: m, Column: q.bc_x.c, Line: 12");
  // A column alone still prints the Column item, with empty schema and table parts, giving "..c".
  EXPECT_EQ(report([](Pg_error_report& r) { r.column_name = "c"; }), "Column: ..c");
  // The unlocalized severity is left out when it equals the severity, and the internal position is
  // left out when it equals the position.
  EXPECT_EQ(report([&](Pg_error_report& r) {
              base(r);
              r.severity_unlocalized = "ERROR";
              r.position = 7;
              r.internal_position = 7;
            }),
            "Severity: ERROR, Code: 42P01, Message: m, Position: 7, Table: q.bc_x, Line: 12");
  EXPECT_EQ(report([](Pg_error_report&) {}), "");
  // Every item is set, so this case shows the full rendering order.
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
