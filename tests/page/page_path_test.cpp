// The path a page takes in a sync, end to end: the raw page text, the clean-up, Load_rows and the
// bulk COPY into a real PostgreSQL, one value per case, with the value staged or the page's error.
#include <gtest/gtest.h>

#include "bc/gl_entry.hpp"
#include "fetcher/clean.hpp"
#include "support/pg_fixture.hpp"
#include "support/test_tables.hpp"
#include "tools/staging_ddl.hpp"

namespace bc2pg {
namespace {

using testing::Fresh_database;

struct Case {
  const char* name;
  std::string members;                // the record's members as the API sends them
  const char* column;                 // the staging column to read
  std::optional<std::string> staged;  // its text (nullopt: NULL); unused when the page fails
  const char* error = nullptr;        // a part of the page's error, when the page must fail
};

const char* const outside = "number outside the 64-bit integer range";

TEST(Page_path, RawPageToStagedValueOrError) {
  const Case cases[] = {
      // Integers at and beyond the 64-bit range. A literal beyond it passes through a double, as
      // a number with a fraction or an exponent does, and the minimum -2^63 is a double.
      {"just below the minimum", R"("entry_no":-9223372036854775809)", "entry_no", "-9223372036854775808"},
      {"the last literal that rounds to the minimum", R"("entry_no":-9223372036854776832)", "entry_no",
       "-9223372036854775808"},
      {"the minimum with a fraction", R"("entry_no":-9223372036854775808.0)", "entry_no",
       "-9223372036854775808"},
      {"the minimum with an exponent", R"("entry_no":-9.223372036854775808e18)", "entry_no",
       "-9223372036854775808"},
      {"the first literal that rounds past the minimum",
       R"("entry_no":-9223372036854776833)",
       "entry_no",
       {},
       outside},
      {"just above the maximum", R"("entry_no":9223372036854775808)", "entry_no", {}, outside},
      {"2^63 with a fraction", R"("entry_no":9223372036854775808.0)", "entry_no", {}, outside},
      {"2^63 with an exponent", R"("entry_no":9.223372036854775808e18)", "entry_no", {}, outside},
      {"above the unsigned maximum", R"("entry_no":18446744073709551616)", "entry_no", {}, outside},
      {"the minimum", R"("entry_no":-9223372036854775808)", "entry_no", "-9223372036854775808"},
      {"the maximum", R"("entry_no":9223372036854775807)", "entry_no", "9223372036854775807"},
      {"beyond 2^53 keeps its digits", R"("entry_no":9007199254740993)", "entry_no", "9007199254740993"},
      // Number forms the clean-up turns into integer digits.
      {"minus zero", R"("entry_no":-0)", "entry_no", "0"},
      {"minus zero with a fraction", R"("entry_no":-0.0)", "entry_no", "0"},
      {"an integral fraction", R"("entry_no":5.0)", "entry_no", "5"},
      {"an exponent", R"("entry_no":1e3)", "entry_no", "1000"},
      {"a fraction with an exponent", R"("entry_no":0.5E+1)", "entry_no", "5"},
      {"a fraction", R"("entry_no":1.5)", "entry_no", {}, "number with a fraction or an exponent"},
      {"beyond the plain digits", R"("entry_no":1e21)", "entry_no", {}, outside},
      // Points in time.
      {"ten fraction digits", R"("stamp":"2024-05-01T10:20:30.1234567891Z")", "stamp",
       "2024-05-01 10:20:30.123457+00"},
      {"lower-case t and z", R"("stamp":"2024-05-01t10:20:30z")", "stamp", "2024-05-01 10:20:30+00"},
      {"year 0000 in a negative offset", R"("stamp":"0000-12-31T23:30:00-01:00")", "stamp",
       "0001-01-01 00:30:00+00"},
      {"a common time in year 0000 with offset", R"("system_modified_at":"0000-12-31T23:59:59.5-00:01")",
       "modified_at", "0001-01-01 00:00:59.5+00"},
      // Duplicate members: the last one given counts.
      {"a last empty text", R"("name":"x","name":"")", "name", std::nullopt},
      {"a last text", R"("name":"","name":"y")", "name", "y"},
      {"a last integer after a text", R"("entry_no":"x","entry_no":5)", "entry_no", "5"},
      {"a last text after an integer",
       R"("entry_no":5,"entry_no":"x")",
       "entry_no",
       {},
       "cannot decode string into field \"entry_no\""},
      {"a last null", R"("amount":1.5,"amount":null)", "amount", std::nullopt},
  };
  Fresh_database db;
  db.exec(staging_ddl(table_def_of<Copier_kinds>()));
  auto pool = pg::Pool::create(Context::background(), db.conn_str());
  ASSERT_TRUE(pool) << pool.error().message();
  for (const Case& c : cases) {
    std::string page = R"({"value":[{"system_id":"g",)" + c.members + "}]}";
    auto cleaned = clean_removing_json_elements(page);
    ASSERT_TRUE(cleaned) << c.name << ": " << cleaned.error().message();
    Copier_kinds_copier copier(*pool);
    copier.Load_id = 1;
    auto loaded = copier.Load_rows(*cleaned);
    if (c.error) {
      ASSERT_TRUE(loaded.error) << c.name << ": the page was taken: " << *cleaned;
      EXPECT_TRUE(loaded.error->message().starts_with("failed to parse JSON response: ")) << c.name;
      EXPECT_NE(loaded.error->message().find(c.error), std::string::npos)
          << c.name << ": " << loaded.error->message();
      continue;
    }
    ASSERT_FALSE(loaded.error) << c.name << ": " << loaded.error->message() << " in " << *cleaned;
    auto [count, errors] = copier.Copy_using_pg_fallback_insert_each(Context::background());
    ASSERT_TRUE(errors.empty()) << c.name << ": " << join_errors(errors);
    EXPECT_EQ(count, 1) << c.name;
    auto rows = db.query(std::string("SET TIME ZONE 'UTC'; SELECT ") + c.column +
                         "::text FROM q.bc_copier_kinds WHERE source_uid = 'g'");
    ASSERT_EQ(rows.size(), 1u) << c.name;
    EXPECT_EQ(rows[0][0], c.staged) << c.name;
    db.exec("DELETE FROM q.bc_copier_kinds");
  }
  (*pool)->close();
}

TEST(Page_path, AGlEntryNumberBelow64BitsFailsThePage) {
  for (const char* entry_no : {"-9223372036854776833", "9.223372036854775808e18", "18446744073709551616"}) {
    auto cleaned = clean_removing_json_elements(std::string(R"({"value":[{"system_id":"g","entry_no":)") +
                                                entry_no + "}]}");
    ASSERT_TRUE(cleaned) << entry_no;
    auto copier = New_gl_entry_copier(nullptr);
    auto loaded = copier->Load_rows(*cleaned);
    ASSERT_TRUE(loaded.error) << entry_no << ": " << *cleaned;
    EXPECT_EQ(
        loaded.error->message(),
        "failed to parse JSON response: cannot decode number outside the 64-bit integer range into field "
        "\"entry_no\" (integer) of Gl_entry")
        << entry_no;
  }
}

}  // namespace
}  // namespace bc2pg
