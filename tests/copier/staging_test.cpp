// Staging through a real PostgreSQL: the bulk COPY of a page and what the server stores, the
// row-by-row fallback with rejected rows recorded in etl.row_error, and an ended context.
#include <gtest/gtest.h>

#include "bc/gl_account.hpp"
#include "bc/gl_entry.hpp"
#include "bc/object_profile.hpp"
#include "platform/json_write.hpp"
#include "support/pg_fixture.hpp"
#include "support/test_tables.hpp"
#include "tools/staging_ddl.hpp"

namespace bc2pg {
namespace {

using testing::Fresh_database;

// A page whose texts hold every character COPY's text format escapes, and more.
const std::string tricky_text =
    "tab\there\nline\rcr\\back\\\\slash \"quotes\" 'single' \\N \\. <&> \xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80";

// Writes `s` as a JSON string literal, so tricky_text's control characters, backslashes and quotes
// arrive escaped inside the page.
std::string json_string(const std::string& s) {
  std::string out;
  json::append_string(out, s, false);
  return out;
}

// Each test gets a fresh database holding the staging tables of Copier_kinds and Object_profile,
// plus a pool on it. TearDown closes the pool only when SetUp made one, since an ASSERT failure in
// SetUp leaves it empty.
class Staging : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pool = pg::Pool::create(Context::background(), db.conn_str());
    ASSERT_TRUE(pool) << pool.error().message();
    this->pool = *pool;
    db.exec(staging_ddl(table_def_of<Copier_kinds>()));
    db.exec(staging_ddl(table_def_of<Object_profile>()));
  }
  void TearDown() override {
    if (pool) pool->close();
  }

  // Makes every COPY into `table` fail while single INSERTs still go in.
  void fail_copy_into(const std::string& table) {
    // The trigger tells a COPY from an INSERT by current_query(), so the bulk path fails while
    // single INSERTs pass. It also sleeps 60 seconds on a row whose object_name is 'slow', which
    // the deadline test relies on. Because it reads NEW.object_name, the table must have that
    // column.
    db.exec(
        "CREATE FUNCTION q.no_copy() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF current_query() ILIKE 'COPY%' THEN RAISE EXCEPTION 'no COPY here'; END IF; "
        "IF NEW.object_name = 'slow' THEN PERFORM pg_sleep(60); END IF; RETURN NEW; END $$;"
        "CREATE TRIGGER no_copy BEFORE INSERT ON q." +
        table + " FOR EACH ROW EXECUTE FUNCTION q.no_copy();");
  }

  Fresh_database db;
  pg::Pool_ptr pool;
};

// Five records that push each kind to its edge: the largest and smallest 64-bit integers, the
// first and last instants, and the largest double and smallest subnormal. They also hold a small
// negative fraction with an empty name and a base64 value broken by an escaped CR LF. The final
// null record still becomes a row.
std::string kinds_records() {
  return "{\"system_id\":\"u1\",\"name\":" + json_string(tricky_text) +
         ",\"amount\":0.1,\"flag\":true,\"entry_no\":9223372036854775807,"
         "\"stamp\":\"0001-01-01T00:00:00Z\",\"day\":\"0001-01-01\",\"clock\":\"00:00:00\","
         "\"picture\":\"AP8K\\r\\nCQ==\",\"renamed\":" +
         json_string(tricky_text) +
         ",\"system_created_at\":\"2024-05-01T10:20:30.123456+02:00\",\"@odata.etag\":\"W/\\\"x\\\"\"},"
         "{\"amount\":1.7976931348623157e308,\"entry_no\":-9223372036854775808,\"flag\":false,"
         "\"stamp\":\"9999-12-31T23:59:59.999999Z\"},"
         "{\"amount\":5e-324},"
         "{\"amount\":-1e-7,\"name\":\"\"},"
         "null";
}

// Reads every staged row as text in UTC, ordered by entry_no with NULLs last and then by amount,
// so the result does not depend on insert order. picture is read as hex so that bytes can be
// compared.
std::vector<std::vector<std::optional<std::string>>> stored(const Fresh_database& db) {
  return db.query(
      "SET TIME ZONE 'UTC'; SELECT source_uid, name, amount::text, flag::text, entry_no::text, stamp::text, "
      "day, "
      "clock, encode(picture, 'hex'), renamed_1, created_at::text, created_by_uid, modified_at::text, "
      "source_hash, "
      "load_id::text FROM q.bc_copier_kinds ORDER BY entry_no NULLS LAST, amount");
}

// Missing fields become NULL, but source_uid, created_by_uid and source_hash become empty texts,
// and created_at and modified_at become the year-1 instant. Load_id is 41, set by each caller
// before loading.
void expect_page_stored_unchanged(const Fresh_database& db) {
  using V = std::optional<std::string>;
  auto rows = stored(db);
  ASSERT_EQ(rows.size(), 5u);
  // Ordered by entry_no: the INT64_MIN row, the INT64_MAX row, then by amount.
  EXPECT_EQ(rows[0],
            (std::vector<V>{"", std::nullopt, "1.7976931348623157e+308", "false", "-9223372036854775808",
                            "9999-12-31 23:59:59.999999+00", std::nullopt, std::nullopt, std::nullopt,
                            std::nullopt, "0001-01-01 00:00:00+00", "", "0001-01-01 00:00:00+00", "", "41"}));
  // The first record: its created time at +02:00 is stored as 08:20:30 UTC, and the etag becomes
  // source_hash. tricky_text comes back byte for byte in both name and renamed_1, the column that
  // "renamed" maps to.
  EXPECT_EQ(rows[1],
            (std::vector<V>{"u1", tricky_text, "0.1", "true", "9223372036854775807", "0001-01-01 00:00:00+00",
                            "0001-01-01", "00:00:00", "00ff0a09", tricky_text,
                            "2024-05-01 08:20:30.123456+00", "", "0001-01-01 00:00:00+00", "W/\"x\"", "41"}));
  // The last three rows have a NULL entry_no, so amount orders them: -1e-7, then 5e-324, then the
  // null record's NULL amount last. PostgreSQL prints -1e-7 as "-1e-07".
  EXPECT_EQ(rows[2][2], "-1e-07");
  EXPECT_EQ(rows[2][1], "");  // an empty text stays a text, not NULL
  EXPECT_EQ(rows[3][2], "5e-324");
  // The null record carries only the defaults and load_id, the same as the missing fields of the
  // INT64_MIN row.
  EXPECT_EQ(rows[4], (std::vector<V>{"", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                     std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                     "0001-01-01 00:00:00+00", "", "0001-01-01 00:00:00+00", "", "41"}));
}

TEST_F(Staging, CopyStoresThePageUnchanged) {
  Copier_kinds_copier copier(pool);
  copier.Load_id = 41;
  auto r = copier.Load_rows("{\"value\":[" + kinds_records() + "]}");
  ASSERT_FALSE(r.error) << r.error->message();
  ASSERT_EQ(r.count, 5);
  // Returns the count staged and the list of errors; an empty list means the bulk COPY took every
  // row.
  auto [count, errors] = copier.Copy_using_pg_fallback_insert_each(Context::background());
  ASSERT_TRUE(errors.empty()) << join_errors(errors);
  EXPECT_EQ(count, 5);
  expect_page_stored_unchanged(db);
}

// With COPY refused, the only error is COPY's own, with its cause kept. Every record still goes in
// by single INSERT with the same stored values, and no etl.row_error row is written.
TEST_F(Staging, WhenCopyFailsEveryRecordGoesInByInsertUnchanged) {
  fail_copy_into("bc_copier_kinds");
  // Copier_kinds has no object_name column, and the trigger reads NEW.object_name, which PL/pgSQL
  // refuses on a row that lacks it. Adding the column lets each INSERT pass the trigger.
  db.exec("ALTER TABLE q.bc_copier_kinds ADD COLUMN object_name text");
  Copier_kinds_copier copier(pool);
  copier.Load_id = 41;
  ASSERT_FALSE(copier.Load_rows("{\"value\":[" + kinds_records() + "]}").error);
  auto [count, errors] = copier.Copy_using_pg_fallback_insert_each(Context::background());
  ASSERT_EQ(errors.size(), 1u) << join_errors(errors);
  EXPECT_TRUE(errors[0].message().starts_with("failed Copier_kindss Copy_using_pg: ERROR: no COPY here"))
      << errors[0].message();
  ASSERT_NE(errors[0].cause(), nullptr);
  EXPECT_EQ(count, 5);
  expect_page_stored_unchanged(db);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM etl.row_error"), "0");
}

// Two of the five records have object_name "bad": p2 and the fourth, which has no system_id. A
// CHECK on that name therefore rejects exactly two.
std::string profile_page() {
  return R"({"value":[)"
         R"({"system_id":"p1","table_id":1,"object_name":"one","row_count":10},)"
         R"({"system_id":"p2","table_id":2,"object_name":"bad","error_message":"tab\there"},)"
         R"({"system_id":"p3","table_id":3,"object_name":"three"},)"
         R"({"table_id":4,"object_name":"bad"},)"
         R"({"system_id":"p5","table_id":5,"object_name":"five"}]})";
}

// The CHECK makes the COPY fail as a whole, giving the first error. The fallback then inserts row
// by row, staging p1, p3 and p5 with load_id 77. Each of the two rejections appears both in the
// error list and as an etl.row_error row.
TEST_F(Staging, TwoOfFiveRejectedRowsAreRecordedAndTheRestStaged) {
  db.exec("ALTER TABLE q.bc_object_profile ADD CONSTRAINT not_bad CHECK (object_name <> 'bad')");
  auto copier = New_object_profile_copier(pool);
  copier->Load_id = 77;
  ASSERT_FALSE(copier->Load_rows(profile_page()).error);
  auto [count, errors] = copier->Copy_using_pg_fallback_insert_each(Context::background());
  EXPECT_EQ(count, 3);
  const std::string violation =
      "ERROR: new row for relation \"bc_object_profile\" violates check constraint \"not_bad\" (SQLSTATE "
      "23514)";
  ASSERT_EQ(errors.size(), 3u) << join_errors(errors);
  EXPECT_EQ(errors[0].message(), "failed Object_profiles Copy_using_pg: " + violation);
  EXPECT_EQ(errors[1].message(), "failed to insert row into q.bc_object_profile: " + violation);
  EXPECT_EQ(errors[2].message(), "failed to insert row into q.bc_object_profile: " + violation);
  // The per-row error keeps a cause that carries the server's report; that report is what
  // error_detail is built from.
  ASSERT_NE(errors[1].cause(), nullptr);
  EXPECT_NE(errors[1].cause()->pg_report(), nullptr);

  EXPECT_EQ(db.query("SELECT source_uid, load_id::text FROM q.bc_object_profile ORDER BY table_id"),
            (std::vector<std::vector<std::optional<std::string>>>{{"p1", "77"}, {"p3", "77"}, {"p5", "77"}}));
  auto recorded = db.query(
      "SELECT load_id::text, source_uid, error_summary, error_detail, row_content FROM etl.row_error "
      "ORDER BY row_error_id");
  ASSERT_EQ(recorded.size(), 2u);
  EXPECT_EQ(recorded[0][0], "77");
  EXPECT_EQ(recorded[0][1], "p2");
  EXPECT_EQ(recorded[1][1], "");  // the record had no system_id
  EXPECT_EQ(recorded[0][2], violation);
  // error_detail lists the report's fields as "Name: value" pairs joined by ", ", with no
  // separator after the last one.
  const std::string& detail = recorded[0][3].value();
  EXPECT_TRUE(
      detail.starts_with("Severity: ERROR, Code: 23514, Message: new row for relation \"bc_object_profile\" "
                         "violates check constraint \"not_bad\", Detail: Failing row contains (p2, 2, bad, "))
      << detail;
  EXPECT_NE(detail.find(", Table: q.bc_object_profile, ConstraintName: not_bad, File: "), std::string::npos)
      << detail;
  EXPECT_FALSE(detail.ends_with(", ")) << detail;
  // row_content holds the record as JSON: absent fields are left out and the tab is escaped.
  // Defaults are added for the created and modified instants and the etag.
  EXPECT_EQ(recorded[0][4],
            R"({"system_id":"p2","table_id":2,"object_name":"bad","error_message":"tab\there",)"
            R"("system_created_at":"0001-01-01T00:00:00Z","system_modified_at":"0001-01-01T00:00:00Z",)"
            R"("@odata.etag":""})");
  EXPECT_EQ(recorded[1][4], R"({"table_id":4,"object_name":"bad","system_created_at":"0001-01-01T00:00:00Z",)"
                            R"("system_modified_at":"0001-01-01T00:00:00Z","@odata.etag":""})");
}

// NOT VALID skips checking the rows already in etl.row_error, while every new row is refused. Each
// rejected row therefore brings two errors: the failed recording, naming source_uid and the row
// JSON, and then the row's insert error. That gives one COPY error plus 2 × 2, so 5 in all.
TEST_F(Staging, AFailedRecordingComesBeforeItsRowMessage) {
  db.exec(
      "ALTER TABLE q.bc_object_profile ADD CONSTRAINT not_bad CHECK (object_name <> 'bad');"
      "ALTER TABLE etl.row_error ADD CONSTRAINT refuse CHECK (false) NOT VALID");
  auto copier = New_object_profile_copier(pool);
  copier->Load_id = 5;
  ASSERT_FALSE(copier->Load_rows(profile_page()).error);
  auto [count, errors] = copier->Copy_using_pg_fallback_insert_each(Context::background());
  EXPECT_EQ(count, 3);
  ASSERT_EQ(errors.size(), 5u) << join_errors(errors);
  EXPECT_TRUE(errors[0].message().starts_with("failed Object_profiles Copy_using_pg: "));
  EXPECT_TRUE(errors[1].message().starts_with(
      "object_profile Handle_row_error failed: ERROR: new row for relation \"row_error\" violates check "
      "constraint "
      "\"refuse\" (SQLSTATE 23514), source_uid: p2, j_row_data: {\"system_id\":\"p2\","))
      << errors[1].message();
  EXPECT_TRUE(errors[2].message().starts_with("failed to insert row into q.bc_object_profile: "));
  EXPECT_TRUE(errors[3].message().starts_with("object_profile Handle_row_error failed: "));
  // The record without system_id is named with an empty source_uid.
  EXPECT_NE(errors[3].message().find(", source_uid: , j_row_data: {\"table_id\":4,"), std::string::npos);
  EXPECT_TRUE(errors[4].message().starts_with("failed to insert row into q.bc_object_profile: "));
  EXPECT_EQ(db.scalar("SELECT count(*) FROM q.bc_object_profile"), "3");
}

// The context is canceled before the call. COPY fails with the context's error, and the fallback
// then stops at once with a plain "context canceled" that has no cause. Nothing is inserted and
// nothing is recorded.
TEST_F(Staging, AContextEndedBeforeTheFallbackTriesNoRecord) {
  auto copier = New_object_profile_copier(pool);
  ASSERT_FALSE(copier->Load_rows(profile_page()).error);
  auto [ctx, cancel] = Context::with_cancel(Context::background());
  cancel();
  auto [count, errors] = copier->Copy_using_pg_fallback_insert_each(ctx);
  EXPECT_EQ(count, 0);
  ASSERT_EQ(errors.size(), 2u) << join_errors(errors);
  EXPECT_EQ(errors[0].message(), "failed Object_profiles Copy_using_pg: context canceled");
  EXPECT_EQ(errors[1].message(), "context canceled");
  EXPECT_EQ(errors[1].cause(), nullptr);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM q.bc_object_profile"), "0");
}

// COPY is refused, so rows go in one by one: a and b go in, and c's trigger sleeps past the
// 5-second deadline. Recording c fails with the deadline too and comes before c's insert error. A
// last plain deadline error ends the list, so d is never tried.
TEST_F(Staging, AContextEndingDuringAnInsertEndsTheList) {
  fail_copy_into("bc_object_profile");
  auto copier = New_object_profile_copier(pool);
  ASSERT_FALSE(
      copier
          ->Load_rows(
              R"({"value":[{"system_id":"a","object_name":"one"},{"system_id":"b","object_name":"two"},)"
              R"({"system_id":"c","object_name":"slow"},{"system_id":"d","object_name":"four"}]})")
          .error);
  // The third record's INSERT sleeps far beyond the deadline.
  auto [ctx, cancel] = Context::with_timeout(Context::background(), std::chrono::seconds(5));
  auto [count, errors] = copier->Copy_using_pg_fallback_insert_each(ctx);
  EXPECT_EQ(count, 2);
  ASSERT_EQ(errors.size(), 4u) << join_errors(errors);
  EXPECT_TRUE(errors[0].message().starts_with("failed Object_profiles Copy_using_pg: "))
      << errors[0].message();
  EXPECT_TRUE(errors[1].message().starts_with("object_profile Handle_row_error failed: "))
      << errors[1].message();
  EXPECT_NE(errors[1].message().find("context deadline exceeded"), std::string::npos) << errors[1].message();
  EXPECT_TRUE(errors[2].message().starts_with("failed to insert row into q.bc_object_profile: "))
      << errors[2].message();
  EXPECT_NE(errors[2].message().find("context deadline exceeded"), std::string::npos) << errors[2].message();
  EXPECT_EQ(errors[3].message(), "context deadline exceeded");
  EXPECT_EQ(db.scalar("SELECT string_agg(source_uid, ',' ORDER BY source_uid) FROM q.bc_object_profile"),
            "a,b");
}

// Times go to the server in UTC, by COPY and by INSERT alike: in its own offset the first one
// reads as year 0000, which PostgreSQL refuses. The row's JSON keeps the offset it came with.
TEST_F(Staging, PointsInTimeAreStagedAsTheirUtcInstantsByCopyAndByInsert) {
  // 23:30 at -01:00 is 00:30 UTC on 0001-01-01, and 23:00:00.5 at -01:30 is 00:30:00.5. 01:20:30
  // at +05:30 is 19:50:30 UTC the day before.
  const std::string page =
      R"({"value":[{"system_id":"a","stamp":"0000-12-31T23:30:00-01:00","system_created_at":)"
      R"("0000-12-31T23:00:00.5-01:30","system_modified_at":"2024-05-01T01:20:30+05:30"},)"
      R"({"system_id":"b","stamp":"9999-12-31T23:59:59.999999+00:00","name":"rejected"}]})";
  struct Case {
    const char* name;
    bool copy_fails;
  } cases[] = {{"COPY", false}, {"INSERT", true}};
  // Each case builds its own database, so one case's rows and the other's COPY-refusing trigger
  // never meet in one table.
  for (const Case& c : cases) {
    Fresh_database fresh;
    auto pool = pg::Pool::create(Context::background(), fresh.conn_str());
    ASSERT_TRUE(pool) << pool.error().message();
    fresh.exec(staging_ddl(table_def_of<Copier_kinds>()));
    // Here the trigger also rejects the record named 'rejected', so b fails its INSERT and goes to
    // etl.row_error.
    if (c.copy_fails) {
      fresh.exec(
          "CREATE FUNCTION q.no_copy() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
          "IF current_query() ILIKE 'COPY%' THEN RAISE EXCEPTION 'no COPY here'; END IF; "
          "IF NEW.name = 'rejected' THEN RAISE EXCEPTION 'rejected'; END IF; RETURN NEW; END $$;"
          "CREATE TRIGGER no_copy BEFORE INSERT ON q.bc_copier_kinds FOR EACH ROW EXECUTE FUNCTION "
          "q.no_copy();");
    }
    Copier_kinds_copier copier(*pool);
    copier.Load_id = 9;
    ASSERT_FALSE(copier.Load_rows(page).error) << c.name;
    auto [count, errors] = copier.Copy_using_pg_fallback_insert_each(Context::background());
    // When COPY fails, only a is staged, and the errors are COPY's own and b's insert error. b's
    // recording succeeds, so no third error appears.
    EXPECT_EQ(count, c.copy_fails ? 1 : 2) << c.name << ": " << join_errors(errors);
    EXPECT_EQ(errors.size(), c.copy_fails ? 2u : 0u) << c.name << ": " << join_errors(errors);
    EXPECT_EQ(fresh.query("SET TIME ZONE 'UTC'; SELECT stamp::text, created_at::text, modified_at::text "
                          "FROM q.bc_copier_kinds WHERE source_uid = 'a'"),
              (std::vector<std::vector<std::optional<std::string>>>{
                  {"0001-01-01 00:30:00+00", "0001-01-01 00:30:00.5+00", "2024-04-30 19:50:30+00"}}))
        << c.name;
    if (c.copy_fails) {
      // b's stamp, sent with offset +00:00, shows in the recorded row JSON with a Z.
      EXPECT_NE(fresh.scalar("SELECT row_content FROM etl.row_error")
                    .find(R"("stamp":"9999-12-31T23:59:59.999999Z")"),
                std::string::npos);
    } else {
      EXPECT_EQ(fresh.scalar("SELECT stamp::text FROM q.bc_copier_kinds WHERE source_uid = 'b'"),
                "9999-12-31 23:59:59.999999+00");
    }
    (*pool)->close();
  }
}

// Gl_entry stages one full record and one nearly empty one; the empty one's columns are NULL while
// load_id is still set. Gl_account stages a picture, which the last check reads back as base64.
TEST_F(Staging, WideTablesStageAPage) {
  db.exec(staging_ddl(table_def_of<Gl_entry>()));
  db.exec(staging_ddl(table_def_of<Gl_account>()));
  auto entries = New_gl_entry_copier(pool);
  entries->Load_id = 3;
  ASSERT_FALSE(
      entries
          ->Load_rows(R"({"value":[{"system_id":"e1","entry_no":1,"g_l_account_no":"1000","amount":12.34,)"
                      R"("posting_date":"2024-01-31","reviewed_date":"2024-02-01T00:00:00Z",)"
                      R"("bssi_to_be_updated":true},{"system_id":"e2","entry_no":2}]})")
          .error);
  auto [count, errors] = entries->Copy_using_pg_fallback_insert_each(Context::background());
  ASSERT_TRUE(errors.empty()) << join_errors(errors);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(
      db.query("SELECT g_l_account_no, amount::text, posting_date, bssi_to_be_updated::text, load_id::text "
               "FROM q.bc_gl_entry ORDER BY entry_no"),
      (std::vector<std::vector<std::optional<std::string>>>{
          {"1000", "12.34", "2024-01-31", "true", "3"},
          {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "3"}}));
  auto accounts = New_gl_account_copier(pool);
  ASSERT_FALSE(
      accounts->Load_rows(R"({"value":[{"system_id":"a1","no":"1000","picture":"iVBORw0KGgo="}]})").error);
  auto [account_count, account_errors] = accounts->Copy_using_pg_fallback_insert_each(Context::background());
  ASSERT_TRUE(account_errors.empty()) << join_errors(account_errors);
  EXPECT_EQ(account_count, 1);
  // Encoding the stored bytea as base64 gives back the sent text, so the bytes were kept
  // unchanged.
  EXPECT_EQ(db.scalar("SELECT encode(picture, 'base64') FROM q.bc_gl_account"), "iVBORw0KGgo=");
}

}  // namespace
}  // namespace bc2pg
