// The load ledger against the reference database side (db/): every ledger statement with its
// parameters, NULLs and what it reads back, the summaries, the lake call, and failures.
#include "ledger/loader.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <thread>

#include "support/net.hpp"
#include "support/pg_fixture.hpp"

namespace bc2pg {
namespace {

using namespace std::chrono_literals;
using testing::closed_port;
using testing::Fresh_database;
using testing::Staging_tables;
using Rows = std::vector<std::vector<std::optional<std::string>>>;
using S = std::optional<std::string>;

// The two scopes used most below; in etl.load they read back as 1 and 2, with
// LOAD_SCOPE_DIFFERENTIAL as 3.
constexpr auto full = Load_Scope::LOAD_SCOPE_FULL;
constexpr auto incremental = Load_Scope::LOAD_SCOPE_INCREMENTAL;

// Parses an RFC 3339 literal into a Timestamp; every literal passed here is well formed.
Timestamp ts(const char* rfc3339) { return *Timestamp::parse_rfc3339(rfc3339); }

// Opens a loader on the fresh database; a failure is recorded on the current test.
Loader make_loader(const Fresh_database& db) {
  auto l = new_loader_from_conn_str(Context::background(), db.conn_str());
  EXPECT_TRUE(l.has_value()) << l.error().message();
  return *l;
}

// A staging table and its lake procedure, as the staging tool generates them, plus a record of
// the arguments the lake procedure received.
void add_staging_table(const Fresh_database& db, const std::string& table) {
  // The staging table: each row carries the load_id that staged it, which the row counts and
  // latest modified_at in the checks below depend on.
  db.exec("CREATE TABLE q.bc_" + table + " (source_uid text, modified_at timestamptz, load_id bigint)");
  // IF NOT EXISTS lets two staging tables share one database, each probe procedure appending to
  // the same record table.
  db.exec(
      "CREATE TABLE IF NOT EXISTS etl.lake_call (table_name text, load_scope smallint, parent_load_id "
      "bigint, "
      "duration_fetch interval, duration_copy interval, load_id bigint)");
  // The probe procedure has the lake procedure's parameter list, records its arguments, then
  // passes the load id and both durations to etl.lake_finish, whose results fill its OUT values.
  db.exec("CREATE PROCEDURE bc.load_" + table +
          "(IN p_load_scope smallint, IN p_parent_load_id bigint, IN p_duration_fetch interval, "
          "IN p_duration_copy interval, INOUT p_load_id bigint, OUT p_successful boolean, OUT "
          "p_error_summary text) "
          "LANGUAGE plpgsql AS $$ BEGIN "
          "INSERT INTO etl.lake_call VALUES ('" +
          table +
          "', p_load_scope, p_parent_load_id, p_duration_fetch, p_duration_copy, p_load_id); "
          "CALL etl.lake_finish('" +
          table + "', p_load_id, p_successful, p_error_summary, p_duration_fetch, p_duration_copy); END $$");
}

TEST(Error_summary_and_detail, TimeoutAnywhereElseTheDefault) {
  // The summary becomes the timeout text whenever the error contains context deadline exceeded, in
  // any letter case and anywhere, even after a newline. A doubled space, context canceled or an
  // empty text keep the given default.
  struct Case {
    std::string text;
    std::string default_summary;
    std::string summary;
  } cases[] = {
      {"context deadline exceeded", "Error loading spreadsheet", "Load failed due to timeout"},
      {"copier gl_entry timed out or was cancelled: CONTEXT Deadline EXCEEDED", "Error loading spreadsheet",
       "Load failed due to timeout"},
      {"first error\nfailed to fetch data: Context deadline exceeded (client)",
       "Load failed before first data chunk available", "Load failed due to timeout"},
      {"context canceled", "Error loading spreadsheet", "Error loading spreadsheet"},
      {"ERROR: relation \"x\" does not exist (SQLSTATE 42P01)",
       "Load failed before first data chunk available", "Load failed before first data chunk available"},
      {"context deadline  exceeded", "Error loading spreadsheet", "Error loading spreadsheet"},
      {"", "Error loading spreadsheet", "Error loading spreadsheet"},
  };
  for (const auto& c : cases) {
    auto [summary, detail] = Error_summary_and_detail(Error(c.text), c.default_summary);
    EXPECT_EQ(summary, c.summary) << c.text;
    // The detail is always the error text unchanged.
    EXPECT_EQ(detail, c.text);
  }
}

TEST(Loader, OpensLoadsWithTheirParametersAndNulls) {
  Fresh_database db(Staging_tables::left_out);
  auto loader = make_loader(db);
  auto ctx = Context::background();

  // A parent load is opened with only its scope; every other column it stores is NULL.
  auto parent = loader.New_parent_load(ctx, incremental);
  ASSERT_TRUE(parent.has_value()) << parent.error().message();
  EXPECT_GT(*parent, 0);
  // The seven columns read back below, in this order; the first query adds an eighth, whether the
  // start time falls within the last hour.
  std::string cols =
      "parent_load_id, sink_table_id, load_scope, execution_start_at, fetch_uri, prior_modified_at, "
      "execution_result";
  auto row = db.query("SELECT " + cols +
                      ", execution_start_at > now() - interval '1 hour' FROM etl.load WHERE load_id = " +
                      std::to_string(*parent));
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0][0], std::nullopt);  // 0 means no parent
  EXPECT_EQ(row[0][1], std::nullopt);
  // The incremental scope is stored as its number, 2.
  EXPECT_EQ(row[0][2], "2");
  EXPECT_EQ(row[0][4], std::nullopt);
  EXPECT_EQ(row[0][5], std::nullopt);
  EXPECT_EQ(row[0][6], std::nullopt);
  EXPECT_EQ(row[0][7], "t");  // a missing start is taken as now

  struct Began {
    int64_t parent;
    std::optional<int64_t> sink;
    Load_Scope scope;
    std::optional<Timestamp> start;
    std::optional<std::string> uri;
    std::vector<S> stored;
  } began[] = {
      {*parent,
       17,
       full,
       ts("2024-05-01T10:20:30.123456+02:00"),
       "https://bc/companies(x)/gl_entries",
       {std::to_string(*parent), "17", "1", "2024-05-01 08:20:30.123456+00",
        "https://bc/companies(x)/gl_entries", std::nullopt, std::nullopt}},
      {0,
       18,
       Load_Scope::LOAD_SCOPE_DIFFERENTIAL,
       ts("0001-01-01T00:00:00Z"),
       std::nullopt,
       {std::nullopt, "18", "3", "0001-01-01 00:00:00+00", std::nullopt, std::nullopt, std::nullopt}},
  };
  for (const auto& c : began) {
    // The load's id is the second member of the result; its row must match every column of stored,
    // NULLs included.
    auto r = loader.New_load_began(ctx, c.parent, c.sink, c.scope, c.start, c.uri);
    ASSERT_TRUE(r.has_value()) << r.error().message();
    EXPECT_EQ(r->first, std::nullopt);
    auto stored = db.query("SELECT " + cols + " FROM etl.load WHERE load_id = " + std::to_string(r->second));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], c.stored);
  }

  struct Earlier {
    Load_Scope scope;
    std::optional<Timestamp> prior;
    S stored_prior;
  } earlier[] = {
      {incremental, ts("2024-03-04T05:06:07.5Z"), "2024-03-04 05:06:07.5+00"},
      {full, std::nullopt, std::nullopt},
  };
  for (const auto& c : earlier) {
    auto id = loader.New_load_began_earlier(ctx, *parent, 17, c.scope, ts("2024-05-01T00:00:00Z"),
                                            "https://bc/companies(x)/gl_entries?$filter=x", c.prior);
    ASSERT_TRUE(id.has_value()) << id.error().message();
    auto stored = db.query("SELECT " + cols + " FROM etl.load WHERE load_id = " + std::to_string(*id));
    ASSERT_EQ(stored.size(), 1u);
    std::vector<S> want = {std::to_string(*parent),
                           "17",
                           std::to_string(static_cast<int>(c.scope)),
                           "2024-05-01 00:00:00+00",
                           "https://bc/companies(x)/gl_entries?$filter=x",
                           c.stored_prior,
                           std::nullopt};
    EXPECT_EQ(stored[0], want);
  }
}

TEST(Loader, UpdatesProgressAndEndsLoads) {
  Fresh_database db(Staging_tables::left_out);
  auto loader = make_loader(db);
  auto ctx = Context::background();
  auto parent = *loader.New_parent_load(ctx, full);
  // Opens a child load of the parent for sink table 17; every load in this test is made this way.
  auto open = [&] {
    return *loader.New_load_began_earlier(ctx, parent, 17, full, ts("2024-05-01T00:00:00Z"), "u",
                                          std::nullopt);
  };

  int64_t id = open();
  // Set a day back so the next check can tell that Update_load_progress refreshed updated_at.
  db.exec("UPDATE etl.load SET updated_at = now() - interval '1 day' WHERE load_id = " + std::to_string(id));
  ASSERT_TRUE(loader.Update_load_progress(ctx, id, 250).has_value());
  EXPECT_EQ(db.scalar("SELECT rows_staged || ' ' || (updated_at > now() - interval '1 hour') FROM etl.load "
                      "WHERE load_id = " +
                      std::to_string(id)),
            "250 true");
  // No open table load yet: the update matches nothing and is no error.
  EXPECT_TRUE(loader.Update_load_progress(ctx, 0, 0).has_value());

  struct Case {
    std::optional<Error> error;
    std::vector<S> stored;  // execution_result, rows_staged, error_summary, error_detail
  } cases[] = {
      {std::nullopt, {"Success", "12", "", ""}},
      {Error("first\nsecond: Context Deadline Exceeded"),
       {"Failed", "12", "Load failed due to timeout", "first\nsecond: Context Deadline Exceeded"}},
      {Error("ERROR: boom (SQLSTATE XX000)"),
       {"Failed", "12", "Error loading spreadsheet", "ERROR: boom (SQLSTATE XX000)"}},
  };
  for (const auto& c : cases) {
    int64_t load = open();
    auto s = loader.End_load(ctx, load, 12, c.error);
    ASSERT_TRUE(s.has_value()) << s.error().message();
    auto stored = db.query(
        "SELECT execution_result, rows_staged, error_summary, error_detail FROM etl.load WHERE load_id = " +
        std::to_string(load));
    EXPECT_EQ(stored.at(0), c.stored);
    EXPECT_EQ(db.scalar("SELECT ended_at IS NOT NULL FROM etl.load WHERE load_id = " + std::to_string(load)),
              "t");
  }
  // Ending a load the ledger does not hold is an error, never a silent loss.
  auto unknown = loader.End_load(ctx, 999999, 1, Error("x"));
  ASSERT_FALSE(unknown.has_value());
  ASSERT_NE(unknown.error().pg_report(), nullptr);
  // The database's own SQLSTATE for the unknown load is carried in pg_report.
  EXPECT_EQ(unknown.error().pg_report()->code, "P0002");

  // The parent sums its children's rows: 250 from the first load plus 12 from each of the three
  // ended ones makes 286. It reads Failed, with two of those children failed.
  ASSERT_TRUE(loader.End_parent_load(ctx, parent).has_value());
  EXPECT_EQ(
      db.scalar(
          "SELECT execution_result || ' ' || rows_staged || ' ' || (ended_at IS NOT NULL) FROM etl.load "
          "WHERE load_id = " +
          std::to_string(parent)),
      "Failed 286 true");
  // Ending parent 0 is no error.
  EXPECT_TRUE(loader.End_parent_load(ctx, 0).has_value());
}

TEST(Loader, RecordsALoadThatFailedBeforeItsFirstPage) {
  Fresh_database db(Staging_tables::left_out);
  auto loader = make_loader(db);
  auto ctx = Context::background();
  // New_load_with_error writes a whole failed load in one call. 1500 ms reads back as 00:00:01.5,
  // and 1,234,567 ns is cut, not rounded, to 00:00:00.001234. Without a timeout the summary is the
  // before-first-chunk text, and parent 0 reads as NULL.
  struct Case {
    int64_t parent;
    std::optional<Timestamp> prior;
    std::chrono::nanoseconds fetch;
    Error error;
    std::vector<S> stored;
  } cases[] = {
      {0,
       std::nullopt,
       1500ms,
       Error("failed to fetch data from uri u: HTTP 500"),
       {std::nullopt, "55001", "1", "2024-05-01 00:00:00+00", "https://bc/x", std::nullopt, "00:00:01.5",
        "Failed", "Load failed before first data chunk available",
        "failed to fetch data from uri u: HTTP 500"}},
      {7,
       ts("2024-01-02T03:04:05Z"),
       1234567ns,
       Error("copier x timed out or was cancelled: context deadline exceeded"),
       {"7", "55001", "1", "2024-05-01 00:00:00+00", "https://bc/x", "2024-01-02 03:04:05+00",
        "00:00:00.001234", "Failed", "Load failed due to timeout",
        "copier x timed out or was cancelled: context deadline exceeded"}},
  };
  for (const auto& c : cases) {
    auto id = loader.New_load_with_error(ctx, c.parent, 55001, full, ts("2024-05-01T00:00:00Z"),
                                         "https://bc/x", c.prior, c.fetch, c.error);
    ASSERT_TRUE(id.has_value()) << id.error().message();
    EXPECT_GT(*id, 0);
    auto stored = db.query(
        "SELECT parent_load_id, sink_table_id, load_scope, execution_start_at, fetch_uri, prior_modified_at, "
        "duration_fetch, execution_result, error_summary, error_detail FROM etl.load WHERE load_id = " +
        std::to_string(*id));
    EXPECT_EQ(stored.at(0), c.stored);
  }
}

TEST(Loader, FindsThePriorModificationTime) {
  Fresh_database db(Staging_tables::left_out);
  auto loader = make_loader(db);
  auto ctx = Context::background();
  // Nothing in the ledger yet: no time and no error.
  auto none = loader.Find_prior_modified_at(ctx, 17, "https://bc/companies(x)/");
  ASSERT_TRUE(none.has_value()) << none.error().message();
  EXPECT_EQ(*none, std::nullopt);

  // A successful load whose lake procedure took rows sets the watermark; a failed one does not.
  add_staging_table(db, "probe_watermark");
  // A successful full load with two staged rows; the later modified_at, 2024-04-02T10:00:00Z,
  // becomes the watermark once the lake call succeeds.
  auto ok = *loader.New_load_began_earlier(ctx, 0, 17, full, ts("2024-05-01T00:00:00Z"),
                                           "https://bc/companies(x)/t1s", std::nullopt);
  db.exec("INSERT INTO q.bc_probe_watermark VALUES ('a', '2024-04-01T10:00:00.25Z', " + std::to_string(ok) +
          "), ('b', '2024-04-02T10:00:00Z', " + std::to_string(ok) + ")");
  ASSERT_TRUE(loader.Load_lake_from_queue(ctx, "bc", "probe_watermark", 0, ok, full, 1s, 2s).has_value());
  // An incremental load that stages a later row, of 2024-04-05, then ends failed, so that row must
  // not move the watermark.
  auto failed = *loader.New_load_began_earlier(ctx, 0, 17, incremental, ts("2024-05-02T00:00:00Z"),
                                               "https://bc/companies(x)/t1s", ts("2024-04-02T10:00:00Z"));
  db.exec("INSERT INTO q.bc_probe_watermark VALUES ('c', '2024-04-05T00:00:00Z', " + std::to_string(failed) +
          ")");
  ASSERT_TRUE(loader.End_load(ctx, failed, 1, Error("x")).has_value());

  struct Case {
    int64_t table;
    std::string base;
    std::optional<Timestamp> prior;
  } cases[] = {
      {17, "https://bc/companies(x)/", ts("2024-04-02T10:00:00Z")},
      {17, "https://bc/companies(x)", ts("2024-04-02T10:00:00Z")},
      {17, "https://bc/companies(y)/", std::nullopt},
      {17, "https://bc/companies(x)t", std::nullopt},
      {18, "https://bc/companies(x)/", std::nullopt},
  };
  for (const auto& c : cases) {
    auto r = loader.Find_prior_modified_at(ctx, c.table, c.base);
    ASSERT_TRUE(r.has_value()) << r.error().message();
    EXPECT_EQ(*r, c.prior) << c.base;
  }
}

TEST(Loader, FindPriorModifiedAtRemovesOneTrailingSlash) {
  Fresh_database db(Staging_tables::left_out);
  // Records every call so the test sees exactly which base the loader passes on.
  db.exec("CREATE TABLE etl.find_call (sink_table_id bigint, uri_base text)");
  // Replaces the ledger procedure with one that returns a fixed time, so only the argument
  // handling is under test.
  db.exec(
      "CREATE OR REPLACE PROCEDURE etl.find_prior_modified_at(p_sink_table_id bigint, p_uri_base text, "
      "OUT p_prior_modified_at timestamptz) LANGUAGE plpgsql AS $$ BEGIN "
      "INSERT INTO etl.find_call VALUES (p_sink_table_id, p_uri_base); "
      "p_prior_modified_at := '2024-01-02T03:04:05.678901+00'; END $$");
  auto loader = make_loader(db);
  struct Case {
    std::string given;
    std::string passed;
  } cases[] = {
      {"https://bc/companies(x)/", "https://bc/companies(x)"},
      {"https://bc/companies(x)//", "https://bc/companies(x)/"},
      {"https://bc/companies(x)", "https://bc/companies(x)"},
      {"/", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    // Emptied for each case so exactly one call is seen.
    db.exec("TRUNCATE etl.find_call");
    auto r = loader.Find_prior_modified_at(Context::background(), 4711, c.given);
    ASSERT_TRUE(r.has_value()) << r.error().message();
    // The fixed microsecond time comes back unchanged.
    EXPECT_EQ(*r, ts("2024-01-02T03:04:05.678901Z"));
    auto calls = db.query("SELECT sink_table_id, uri_base FROM etl.find_call");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0][0], "4711");
    EXPECT_EQ(calls[0][1], c.passed) << c.given;
  }
}

TEST(Loader, CallsTheLakeProcedure) {
  Fresh_database db(Staging_tables::left_out);
  add_staging_table(db, "probe_lake");
  auto loader = make_loader(db);
  auto ctx = Context::background();
  auto parent = *loader.New_parent_load(ctx, incremental);
  // One incremental load under the parent, with a prior time, whose staged rows the lake call will
  // settle.
  auto id = *loader.New_load_began_earlier(ctx, parent, 17, incremental, ts("2024-05-01T00:00:00Z"), "u",
                                           ts("2024-01-01T00:00:00Z"));
  // Three rows: one with a time and one with NULL modified_at, both for this load, and one for
  // load 0. So rows_staged reads 2 and max_modified_at ignores the NULL.
  db.exec("INSERT INTO q.bc_probe_lake VALUES ('a', '2024-04-01T00:00:00Z', " + std::to_string(id) +
          "), ('b', NULL, " + std::to_string(id) + "), ('c', NULL, 0)");
  // 1500 ms and 2001 µs reach the procedure as the intervals 00:00:01.5 and 00:00:00.002001.
  auto r = loader.Load_lake_from_queue(ctx, "bc", "probe_lake", parent, id, incremental, 1500ms, 2001us);
  ASSERT_TRUE(r.has_value()) << r.error().message();
  EXPECT_EQ(r->successful, true);
  EXPECT_EQ(r->error_summary, std::nullopt);
  auto call = db.query(
      "SELECT table_name, load_scope, parent_load_id, duration_fetch, duration_copy, load_id FROM "
      "etl.lake_call");
  ASSERT_EQ(call.size(), 1u);
  std::vector<S> want = {"probe_lake",      "2", std::to_string(parent), "00:00:01.5", "00:00:00.002001",
                         std::to_string(id)};
  EXPECT_EQ(call[0], want);
  auto stored = db.query(
      "SELECT execution_result, rows_staged, max_modified_at, duration_fetch FROM etl.load WHERE load_id = " +
      std::to_string(id));
  // The fetch duration passed to the lake call is also stored on the load itself.
  std::vector<S> want_load = {"Success", "2", "2024-04-01 00:00:00+00", "00:00:01.5"};
  EXPECT_EQ(stored.at(0), want_load);

  // A lake procedure that fails reports its summary: NULL is absent, an empty text is present;
  // its success flag comes back as sent, NULL as absent.
  struct Fault {
    std::string summary_sql;
    std::string successful_sql;
    std::optional<std::string> summary;
    std::optional<bool> successful;
  } faults[] = {
      {"NULL", "false", std::nullopt, false},
      {"''", "false", std::string(), false},
      {"'staging rows were rejected'", "false", std::string("staging rows were rejected"), false},
      {"NULL", "NULL", std::nullopt, std::nullopt},
  };
  for (const auto& f : faults) {
    // Emptied for each case so only one etl.lake_fault row applies to probe_lake.
    db.exec("DELETE FROM etl.lake_fault");
    db.exec("INSERT INTO etl.lake_fault VALUES ('probe_lake', " + f.summary_sql + ", " + f.successful_sql +
            ")");
    auto lake = loader.Load_lake_from_queue(ctx, "bc", "probe_lake", parent, id, incremental, 0ns, 0ns);
    ASSERT_TRUE(lake.has_value()) << lake.error().message();
    EXPECT_EQ(lake->successful, f.successful) << f.successful_sql;
    EXPECT_EQ(lake->error_summary, f.summary) << f.summary_sql;
  }
}

TEST(Loader, CallsAGeneratedLakeProcedure) {
  Fresh_database db;
  // Looks the generated procedure up by its signature text; a template built without the staging
  // tables has none, so the test is skipped rather than failed.
  if (db.scalar("SELECT count(*) FROM pg_proc WHERE oid::regprocedure::text LIKE 'bc.load_gl_entry(%'") ==
      "0")
    GTEST_SKIP() << "the staging tables were not generated into the template";
  auto loader = make_loader(db);
  auto ctx = Context::background();
  // The load must exist first, since its staged row carries its id.
  auto id = *loader.New_load_began_earlier(ctx, 0, 17, full, ts("2024-05-01T00:00:00Z"), "u", std::nullopt);
  db.exec(
      "INSERT INTO q.bc_gl_entry (source_uid, modified_at, load_id) VALUES ('a', '2024-04-01T00:00:00Z', " +
      std::to_string(id) + ")");
  // One staged row for this load gives Success 1 below.
  auto r = loader.Load_lake_from_queue(ctx, "bc", "gl_entry", 0, id, full, 1s, 1s);
  ASSERT_TRUE(r.has_value()) << r.error().message();
  EXPECT_EQ(r->successful, true);
  EXPECT_EQ(r->error_summary, std::nullopt);
  EXPECT_EQ(db.scalar("SELECT execution_result || ' ' || rows_staged FROM etl.load WHERE load_id = " +
                      std::to_string(id)),
            "Success 1");
}

TEST(Loader, LakeProcedureNamesAreFixedIdentifiersOnly) {
  Fresh_database db(Staging_tables::left_out);
  auto loader = make_loader(db);
  struct Case {
    std::string schema, table;
  } cases[] = {
      {"bc", "x\"; DROP TABLE etl.load; --"},
      {"bc; DROP TABLE etl.load", "probe_lake"},
      {"bc", "Gl_entry"},
      {"BC", "probe_lake"},
      {"bc", "gl-entry"},
      {"bc", ""},
      {"", "probe_lake"},
      {"bc", "1abc"},
      {"bc", "gl_entry($1); --"},
      {"bc", std::string(60, 'a')},
  };
  for (const auto& c : cases) {
    auto r = loader.Load_lake_from_queue(Context::background(), c.schema, c.table, 0, 1, full, 0ns, 0ns);
    ASSERT_FALSE(r.has_value()) << c.schema << "." << c.table;
    // No pg_report: the refusal happens in the client, before any statement is sent.
    EXPECT_EQ(r.error().pg_report(), nullptr) << r.error().message();
  }
  // No refused call wrote anything to the ledger.
  EXPECT_EQ(db.scalar("SELECT count(*) FROM etl.load"), "0");
  // A table without a lake procedure: the server's error.
  auto missing =
      loader.Load_lake_from_queue(Context::background(), "bc", "no_such_table", 0, 1, full, 0ns, 0ns);
  ASSERT_FALSE(missing.has_value());
  ASSERT_NE(missing.error().pg_report(), nullptr);
  EXPECT_EQ(missing.error().pg_report()->code, "42883");
}

TEST(Loader, ReturnsTheDatabasesErrorsUnchanged) {
  Fresh_database db(Staging_tables::left_out);
  auto loader = make_loader(db);
  auto ctx = Context::background();
  // Dropping the procedure behind New_parent_load makes it fail with the server's own error.
  db.exec("DROP PROCEDURE etl.load_began");
  auto parent = loader.New_parent_load(ctx, full);
  ASSERT_FALSE(parent.has_value());
  // A failed result yields 0 through value_or.
  EXPECT_EQ(parent.value_or(0), 0);
  ASSERT_NE(parent.error().pg_report(), nullptr);
  EXPECT_EQ(parent.error().pg_report()->code, "42883");
  // rfind at position 0 checks that the message starts with the server's text.
  EXPECT_EQ(parent.error().message().rfind("ERROR: procedure etl.load_began(", 0), 0u)
      << parent.error().message();

  // A procedure that reads back no load id, or the wrong columns.
  db.exec(
      "CREATE OR REPLACE PROCEDURE etl.load_began_earlier(p_parent_load_id bigint, p_sink_table_id bigint, "
      "p_load_scope smallint, p_execution_start_at timestamptz, p_fetch_uri text, "
      "INOUT p_prior_modified_at timestamptz, OUT p_load_id bigint) LANGUAGE plpgsql AS $$ BEGIN END $$");
  auto no_id = loader.New_load_began_earlier(ctx, 0, 1, full, ts("2024-05-01T00:00:00Z"), "u", std::nullopt);
  ASSERT_FALSE(no_id.has_value());
  EXPECT_EQ(no_id.error().message(), "etl.load_began_earlier returned no load id");
  db.exec("DROP PROCEDURE etl.parent_load_ended");
  db.exec(
      "CREATE PROCEDURE etl.parent_load_ended(p_parent_load_id bigint) LANGUAGE plpgsql AS $$ BEGIN "
      "RAISE EXCEPTION 'parent % refused', p_parent_load_id USING ERRCODE = 'P0001', DETAIL = 'why'; END $$");
  auto refused = loader.End_parent_load(ctx, 5);
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().message(), "ERROR: parent 5 refused (SQLSTATE P0001)");
  EXPECT_EQ(refused.error().pg_report()->detail, "why");
}

TEST(Loader, StatementsHonourTheContext) {
  Fresh_database db(Staging_tables::left_out);
  // The procedure sleeps 10 s, far past the 200 ms deadline below.
  db.exec(
      "CREATE OR REPLACE PROCEDURE etl.parent_load_ended(p_parent_load_id bigint) LANGUAGE plpgsql AS $$ "
      "BEGIN "
      "PERFORM pg_sleep(10); END $$");
  auto loader = make_loader(db);
  auto [ctx, cancel] = Context::with_timeout(Context::background(), 200ms);
  auto r = loader.End_parent_load(ctx, 1);
  ASSERT_FALSE(r.has_value());
  // The context's own text is returned, so Error_summary_and_detail classifies it as a timeout.
  EXPECT_EQ(r.error().message(), "context deadline exceeded");
  auto [summary, detail] = Error_summary_and_detail(r.error(), "Error loading spreadsheet");
  EXPECT_EQ(summary, "Load failed due to timeout");
  // The aborted statement leaves the loader usable for the next one.
  auto after = loader.New_parent_load(Context::background(), full);
  EXPECT_TRUE(after.has_value()) << after.error().message();
}

TEST(Loader, ServesManyThreadsAtOnce) {
  Fresh_database db(Staging_tables::left_out);
  auto loader = make_loader(db);
  // Forty loads opened at once, each on its own thread with its own sink table number.
  std::vector<int64_t> ids(40);
  {
    // The inner block joins every jthread before the ids are read.
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < ids.size(); ++i)
      threads.emplace_back([&, i] {
        auto id = loader.New_load_began_earlier(Context::background(), 0, static_cast<int64_t>(i), full,
                                                ts("2024-05-01T00:00:00Z"), "u", std::nullopt);
        // A failed call stores 0, which the count of zeros below catches.
        ids[i] = id.value_or(0);
      });
  }
  std::set<int64_t> distinct(ids.begin(), ids.end());
  // Every thread got a distinct, non-zero load id.
  EXPECT_EQ(distinct.size(), ids.size());
  EXPECT_EQ(distinct.count(0), 0u);
  // After Close the loader refuses further statements.
  loader.Close();
  auto closed = loader.New_parent_load(Context::background(), full);
  EXPECT_FALSE(closed.has_value());
}

TEST(Loader, UnreachableDatabaseFailsAtTheFirstStatement) {
  // Nothing listens on closed_port, yet building the loader succeeds; the failure shows only at
  // the first statement.
  auto loader = new_loader_from_conn_str(
      Context::background(), "host=127.0.0.1 port=" + std::to_string(closed_port()) + " user=u dbname=d");
  ASSERT_TRUE(loader.has_value()) << loader.error().message();
  auto r = loader->Find_prior_modified_at(Context::background(), 17, "https://bc/");
  ASSERT_FALSE(r.has_value());
  // The error names the host it could not reach.
  EXPECT_NE(r.error().message().find("127.0.0.1"), std::string::npos) << r.error().message();
  auto p = loader->New_parent_load(Context::background(), full);
  // Later statements fail too.
  EXPECT_FALSE(p.has_value());
  loader->Close();
}

TEST(Loader, UnparsableConnectionStringNeverShowsThePassword) {
  // An unterminated quote makes the key-value string unparsable; the error must not echo the
  // password.
  auto pool = New_connection_pool(Context::background(), "host=db user=app password=Hunter2Secret 'x");
  ASSERT_FALSE(pool.has_value());
  EXPECT_EQ(pool.error().message().find("Hunter2Secret"), std::string::npos) << pool.error().message();
  // A URI with an unclosed IPv6 bracket fails to parse the same way, again without the password in
  // its text.
  auto uri = new_loader_from_conn_str(Context::background(), "postgres://app:Hunter2Secret@[db/x");
  ASSERT_FALSE(uri.has_value());
  EXPECT_EQ(uri.error().message().find("Hunter2Secret"), std::string::npos) << uri.error().message();
}

}  // namespace
}  // namespace bc2pg
