// End to end: the bc2pg binary, configured by a plain env file turned into the encrypted env file
// by "-action vlot", syncs tables from the test BC server into a fresh database.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "conductor/copiers.hpp"
#include "conductor/harness.hpp"
#include "support/bc_test_server.hpp"
#include "support/fault_proxy.hpp"
#include "support/pg_fixture.hpp"
#include "support/startup_refusals.hpp"

namespace bc2pg::testing {
namespace {

// Explicit gl_entry rows: entry numbers first .. first+count-1, modified one second apart.
std::vector<std::string> gl_entry_rows(int first, int count) {
  std::vector<std::string> rows;
  for (int i = first; i < first + count; ++i)
    rows.push_back(fmt::format(
        R"({{"system_id":"id-{0}","entry_no":{0},"g_l_account_no":"1000","description":"entry {0}",)"
        R"("amount":{0}.5,"system_modified_at":"2024-01-01T{1:02}:{2:02}:{3:02}Z"}})",
        i, i / 3600, i / 60 % 60, i % 60));
  return rows;
}

std::vector<std::string> gl_account_rows(int count) {
  std::vector<std::string> rows;
  for (int i = 1; i <= count; ++i)
    rows.push_back(fmt::format(R"({{"system_id":"acc-{0}","no":"{0}","name":"Account {0}",)"
                               R"("system_modified_at":"2024-01-01T00:00:{1:02}Z"}})",
                               i, i % 60));
  return rows;
}

std::vector<std::string> object_profile_rows(int count) {
  std::vector<std::string> rows;
  for (int i = 1; i <= count; ++i)
    rows.push_back(fmt::format(R"({{"system_id":"op-{0}","table_id":{0},"object_name":"Table {0}",)"
                               R"("row_count":{1},"system_modified_at":"2024-01-01T00:00:01Z"}})",
                               i, i * 10));
  return rows;
}

// A 400 reply: not retried by the fetcher, so the table fails at once.
Step refused() { return Step{400, R"({"error":{"code":"BadRequest","message":"refused by the test"}})"}; }

class E2e : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every progress update, lake step and ledger end of etl.load, in order.
    db.exec(R"(
      CREATE TABLE public.load_updates (seq bigserial, load_id bigint, rows_staged bigint, execution_result text);
      CREATE FUNCTION public.note_load_update() RETURNS trigger LANGUAGE plpgsql AS $$
      BEGIN
        INSERT INTO public.load_updates (load_id, rows_staged, execution_result)
        VALUES (NEW.load_id, NEW.rows_staged, NEW.execution_result);
        RETURN NEW;
      END $$;
      CREATE TRIGGER note_load_update AFTER UPDATE ON etl.load FOR EACH ROW
        EXECUTE FUNCTION public.note_load_update();)");
  }

  // Writes the plain env file, runs "-action vlot", then `args` with "-env test".
  Run_result run(std::vector<std::string> args) {
    if (settings.pg_conn_str.empty()) settings.pg_conn_str = db.conn_str();
    auto keys = plain_env_keys(settings, server.options());
    dir.write_plain_env(keys);
    std::map<std::string, std::string> env{
        {"USER_KEY", test_user_key}, {"BC_API_URL", server.url()}, {"MS_AUTHORITY_URL", server.url()}};
    Run_result vlot = run_process(dir.path(), BC2PG_BINARY, {"-action", "vlot", "-env", "test"}, env);
    EXPECT_EQ(vlot.status, 0) << vlot.log;
    EXPECT_EQ(count_in_log(vlot.log, "Created .vlot file successfully"), 1) << vlot.log;
    args.push_back("-env");
    args.push_back("test");
    Run_result r = run_process(dir.path(), BC2PG_BINARY, args, env);
    EXPECT_EQ(r.status, 0) << r.log;
    return r;
  }

  std::string loads(const std::string& columns, const std::string& where = "sink_table_id IS NOT NULL",
                    const std::string& order = "load_id") {
    std::string out;
    for (auto& row : db.query("SELECT " + columns + " FROM etl.load WHERE " + where + " ORDER BY " + order)) {
      for (size_t i = 0; i < row.size(); ++i) {
        if (i) out += '|';
        out += row[i].value_or("NULL");
      }
      out += "\n";
    }
    return out;
  }
  std::string progress_of(const std::string& load_id) {
    std::string out;
    for (auto& row :
         db.query("SELECT rows_staged FROM public.load_updates WHERE execution_result IS NULL AND "
                  "load_id = " +
                  load_id + " ORDER BY seq")) {
      if (!out.empty()) out += ',';
      out += row[0].value_or("NULL");
    }
    return out;
  }
  std::string count(const std::string& sql) { return db.scalar("SELECT count(*) FROM " + sql); }

  Fresh_database db;
  Bc_test_server server;
  Work_dir dir;
  E2e_settings settings;
};

TEST_F(E2e, ThreePagesMakeOneTableLoadWithProgressAndOneLakeCall) {
  server.set_rows("gl_entry", gl_entry_rows(1, 250));
  Run_result r = run({"-action", "sync_one_at_a_time", "-copiers", "gl_entry"});

  EXPECT_EQ(count_in_log(r.log, "INFO Started sync gl_entry... load_scope=full"), 1) << r.log;
  EXPECT_EQ(count_in_log(r.log, "Sync one at a time completed successfully num_copiers=1"), 1) << r.log;
  EXPECT_EQ(count_in_log(r.log, "ERROR"), 0) << r.log;
  EXPECT_EQ(server.api_requests().size(), 3u);
  EXPECT_EQ(loads("parent_load_id, load_scope, fetch_uri, rows_staged, execution_result"),
            "NULL|1|" + server.base_uri() + "gl_entry|250|Success\n");
  std::string id = db.scalar("SELECT load_id FROM etl.load");
  EXPECT_EQ(progress_of(id), "100,200,250");
  EXPECT_EQ(count("public.load_updates WHERE execution_result = 'Success'"), "1");
  EXPECT_EQ(count("q.bc_gl_entry WHERE load_id = " + id), "250");
}

// The clean-up's rules as the binary applies them to a page as fetched: a name is never cleaned,
// escapes are decoded before NUL characters are dropped and NUL characters before invalid bytes,
// also in a text that is mended for its invalid byte, a number's -0 keeps its sign, and an
// integer field reads the double that a number with an exponent passes through.
TEST_F(E2e, APageAsFetchedIsCleanedByItsRulesInTheirOrder) {
  server.set_rows("gl_entry", {"{\"system_id\":\"a\",\"entry_no\":1,\"description\":\"real\","
                               "\"description\xff\":\"fake\",\"amount\":-0.0}",
                               "{\"system_id\":\"b\",\"entry_no\":2,\"description\":\"_x00\xff"
                               "41_\",\"amount\":-0}",
                               "{\"system_id\":\"c\",\"entry_no\":3,\"description\xfe\":\"x\",\"amount\":0}",
                               "{\"system_id\":\"d\",\"entry_no\":4,\"description\":"
                               "\"_\\u0000x0041_\xff\",\"amount\":1}",
                               "{\"system_id\":\"e\",\"entry_no\":5,\"description\":"
                               "\"\xc3\\u0000\xa9_x0041_\",\"amount\":1}",
                               "{\"system_id\":\"f\",\"entry_no\":-9.223372036854775808e18,\"description\":"
                               "\"min\",\"amount\":1}"});
  Run_result r = run({"-action", "sync_one_at_a_time", "-copiers", "gl_entry"});
  EXPECT_EQ(count_in_log(r.log, "ERROR"), 0) << r.log;
  std::string staged;
  for (auto& row : db.query("SELECT entry_no, coalesce(description, 'NULL'), amount::text FROM q.bc_gl_entry "
                            "ORDER BY entry_no"))
    staged += *row[0] + "|" + *row[1] + "|" + *row[2] + "\n";
  EXPECT_EQ(staged,
            "-9223372036854775808|min|1\n1|real|-0\n2|_x0041_|-0\n3|NULL|0\n4|_x0041_|1\n5|\xc3\xa9"
            "A|1\n");
}

TEST_F(E2e, LakeThatLeavesItsFlagNullDoesNotFailTheTable) {
  // A warehouse procedure may never set the success flag; only an explicit false fails a table.
  db.exec("INSERT INTO etl.lake_fault VALUES ('gl_entry', NULL, NULL)");
  server.set_rows("gl_entry", gl_entry_rows(1, 5));
  Run_result r = run({"-action", "sync_one_at_a_time", "-copiers", "gl_entry"});
  EXPECT_EQ(count_in_log(r.log, "Sync one at a time completed successfully num_copiers=1"), 1) << r.log;
  EXPECT_EQ(count_in_log(r.log, "ERROR"), 0) << r.log;
  EXPECT_EQ(count("q.bc_gl_entry"), "5");
}

TEST_F(E2e, EmptyOnlyPageLeavesNoTrace) {
  server.set_rows("gl_entry", {});
  Run_result r = run({"-action", "sync_one_at_a_time", "-copiers", "gl_entry"});
  EXPECT_EQ(count_in_log(r.log, "Sync one at a time completed successfully num_copiers=1"), 1) << r.log;
  EXPECT_EQ(count("etl.load"), "0");
  EXPECT_EQ(count("q.bc_gl_entry"), "0");
}

TEST_F(E2e, EmptyFirstPageWithNextLinkOpensTheLoadOnTheSecondPage) {
  server.set_rows("gl_entry", gl_entry_rows(1, 20));
  server.script("gl_entry",
                {Step{200, fmt::format(R"({{"value":[],"@odata.nextLink":"{}gl_entry?$skiptoken=0"}})",
                                       server.base_uri())}});
  Run_result r = run({"-action", "sync_one_at_a_time", "-copiers", "gl_entry"});
  EXPECT_EQ(count_in_log(r.log, "ERROR"), 0) << r.log;
  EXPECT_EQ(server.api_requests().size(), 2u);
  EXPECT_EQ(loads("rows_staged, execution_result"), "20|Success\n");
  std::string id = db.scalar("SELECT load_id FROM etl.load");
  EXPECT_EQ(count("q.bc_gl_entry WHERE load_id = " + id), "20");
  EXPECT_EQ(progress_of(id), "20");
}

// Incremental loads: the ledger's prior time filters the read; without one, or when the lookup
// fails, the table is read in full.
struct Incremental_case {
  const char* name;
  const char* ledger_setup;  // SQL run before the sync
  bool filtered;
  bool lookup_error_logged;
};
// Test output names a case by its name rather than by its bytes.
void PrintTo(const Incremental_case& c, std::ostream* os) { *os << c.name; }

class E2e_incremental : public E2e, public ::testing::WithParamInterface<Incremental_case> {};

TEST_P(E2e_incremental, ReadsFromThePriorTimeOrInFull) {
  const Incremental_case& c = GetParam();
  std::string setup =
      fmt::format(fmt::runtime(c.ledger_setup), fmt::arg("uri", server.base_uri() + "gl_entry"));
  if (!setup.empty()) db.exec(setup);
  server.set_rows("gl_entry", gl_entry_rows(1, 150));
  Run_result r = run({"-action", "sync_one_at_a_time", "-copiers", "gl_entry", "-load_scope", "i"});

  EXPECT_EQ(count_in_log(r.log, "Started sync gl_entry... load_scope=incremental"), 1) << r.log;
  EXPECT_EQ(count_in_log(r.log, "Error finding prior modified at, falling back to full load..."),
            c.lookup_error_logged ? 1 : 0)
      << r.log;
  auto requests = server.api_requests();
  ASSERT_FALSE(requests.empty());
  std::string where = "sink_table_id IS NOT NULL AND execution_result = 'Success' AND load_id > 1000";
  if (c.filtered) {
    EXPECT_EQ(requests[0].param("$filter"), "system_modified_at gt 2024-01-01T00:01:40Z");
    // Entries 101 to 150 are modified after 00:01:40.
    EXPECT_EQ(loads("load_scope, prior_modified_at, rows_staged", where), "2|2024-01-01 00:01:40+00|50\n");
  } else {
    EXPECT_EQ(requests[0].param("$filter"), std::nullopt);
    EXPECT_EQ(loads("load_scope, prior_modified_at, rows_staged", where), "1|NULL|150\n");
  }
  EXPECT_EQ(count_in_log(r.log, "Sync one at a time completed successfully"), 1) << r.log;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, E2e_incremental,
    ::testing::Values(
        Incremental_case{
            "WithPriorTime",
            "INSERT INTO etl.load (load_id, sink_table_id, load_scope, fetch_uri, execution_result, "
            "max_modified_at) VALUES (7, 17, 1, '{uri}', 'Success', '2024-01-01T00:01:40Z'); "
            "SELECT setval('etl.load_load_id_seq', 1001);",
            true, false},
        Incremental_case{"WithoutPriorTime", "SELECT setval('etl.load_load_id_seq', 1001);", false, false},
        Incremental_case{"FailedLookup",
                         "ALTER PROCEDURE etl.find_prior_modified_at RENAME TO find_prior_modified_at_gone; "
                         "SELECT setval('etl.load_load_id_seq', 1001);",
                         false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A table that fails part-way: what the ledger, the staging table and the log then hold.
struct Failure_case {
  const char* name;
  const char* db_setup;     // SQL run before the sync
  std::vector<Step> steps;  // scripted replies of gl_entry
  const char* first_error;  // the start of the first "Error in sync gl_entry" error
  const char* rows_staged;  // of the failed table load
  const char* progress;     // the progress updates of the table load
  const char* staged_rows;  // rows in q.bc_gl_entry
  const char* row_errors;   // rows in etl.row_error
  int errors;               // "Error in sync gl_entry" lines
  bool lake_called;
};
// Test output names a case by its name rather than by its bytes.
void PrintTo(const Failure_case& c, std::ostream* os) { *os << c.name; }

class E2e_failure : public E2e, public ::testing::WithParamInterface<Failure_case> {};

TEST_P(E2e_failure, EndsTheTableLoadAsFailed) {
  const Failure_case& c = GetParam();
  if (*c.db_setup) db.exec(c.db_setup);
  server.set_rows("gl_entry", gl_entry_rows(1, 250));
  if (!c.steps.empty()) server.script("gl_entry", c.steps);
  Run_result r = run({"-action", "sync_one_at_a_time", "-copiers", "gl_entry"});

  auto errors = log_lines_with(r.log, "ERROR Error in sync gl_entry error=");
  ASSERT_EQ(static_cast<int>(errors.size()), c.errors) << r.log;
  EXPECT_NE(errors[0].find(c.first_error), std::string::npos) << errors[0];
  EXPECT_EQ(count_in_log(r.log, "ERROR Copier error"), c.errors) << r.log;
  EXPECT_EQ(count_in_log(r.log, "ERROR Failed copiers:\n  gl_entry\n"), 1) << r.log;
  EXPECT_EQ(count_in_log(r.log, "1 of 1 copiers had errors"), 1) << r.log;
  EXPECT_EQ(count_in_log(r.log, "completed successfully"), 0) << r.log;

  EXPECT_EQ(loads("rows_staged, execution_result, error_summary"),
            std::string(c.rows_staged) + "|Failed|Error loading spreadsheet\n");
  std::string id = db.scalar("SELECT load_id FROM etl.load");
  EXPECT_NE(db.scalar("SELECT error_detail FROM etl.load").find(c.first_error), std::string::npos);
  EXPECT_EQ(progress_of(id), c.progress);
  EXPECT_EQ(count("public.load_updates WHERE execution_result = 'Success'"), c.lake_called ? "1" : "0");
  EXPECT_EQ(count("q.bc_gl_entry"), c.staged_rows);
  EXPECT_EQ(count("etl.row_error"), c.row_errors);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, E2e_failure,
    ::testing::Values(
        Failure_case{"ThirdFetchFails",
                     "",
                     {Step{}, Step{}, refused()},
                     "api request failed with status: 400",
                     "200",
                     "100,200",
                     "200",
                     "0",
                     1,
                     false},
        Failure_case{
            "CopyFailsOnSecondPage",
            "CREATE FUNCTION public.refuse_entry() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "IF NEW.entry_no = 150 THEN RAISE EXCEPTION 'entry 150 refused'; END IF; RETURN NEW; END $$; "
            "CREATE TRIGGER refuse_entry BEFORE INSERT ON q.bc_gl_entry FOR EACH ROW "
            "EXECUTE FUNCTION public.refuse_entry();",
            {},
            "failed Gl_entrys Copy_using_pg",
            "100",
            "100",
            "199",
            "1",
            2,
            false},
        Failure_case{"LakeSummary",
                     "INSERT INTO etl.lake_fault VALUES ('gl_entry', 'lake says no');",
                     {},
                     "load_lake_from_queue completed with error: lake says no",
                     "250",
                     "100,200,250",
                     "250",
                     "0",
                     1,
                     false},
        Failure_case{"LakeUnsuccessfulWithoutSummary",
                     "INSERT INTO etl.lake_fault VALUES ('gl_entry', NULL);",
                     {},
                     "load_lake_from_queue completed without success",
                     "250",
                     "100,200,250",
                     "250",
                     "0",
                     1,
                     false},
        Failure_case{"LakeUnsuccessfulWithEmptySummary",
                     "INSERT INTO etl.lake_fault VALUES ('gl_entry', '');",
                     {},
                     "load_lake_from_queue completed without success",
                     "250",
                     "100,200,250",
                     "250",
                     "0",
                     1,
                     false},
        Failure_case{"ProgressUpdateFailsOnEveryPage",
                     "CREATE FUNCTION public.refuse_progress() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                     "IF NEW.execution_result IS NULL THEN RAISE EXCEPTION 'progress refused'; END IF; "
                     "RETURN NEW; END $$; "
                     "CREATE TRIGGER refuse_progress BEFORE UPDATE ON etl.load FOR EACH ROW "
                     "EXECUTE FUNCTION public.refuse_progress();",
                     {},
                     "ERROR: progress refused (SQLSTATE P0001)",
                     "250",
                     "",
                     "250",
                     "0",
                     3,
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(E2e, FirstFetchFailingRecordsOneFailedTableLoad) {
  server.set_rows("gl_entry", gl_entry_rows(1, 10));
  server.script("gl_entry", {refused()});
  Run_result r = run({"-action", "sync_one_at_a_time", "-copiers", "gl_entry"});
  EXPECT_EQ(count_in_log(r.log, "ERROR Error in sync gl_entry"), 1) << r.log;
  EXPECT_EQ(loads("rows_staged, execution_result, error_summary, fetch_uri, duration_fetch IS NOT NULL"),
            "0|Failed|Load failed before first data chunk available|" + server.base_uri() + "gl_entry|t\n");
}

TEST_F(E2e, RestartAtCutsTheQueueInConcurrentModes) {
  server.set_rows("gl_account", gl_account_rows(5));
  server.set_rows("gl_entry", gl_entry_rows(1, 5));
  server.set_rows("object_profile", object_profile_rows(5));
  Run_result r = run({"-action", "sync_concurrent", "-copiers", "gl_account,gl_entry,object_profile",
                      "-restart_at", "gl_entry"});
  EXPECT_EQ(count_in_log(r.log, "Started sync gl_account"), 0) << r.log;
  EXPECT_EQ(count_in_log(r.log, "Started sync gl_entry"), 1) << r.log;
  EXPECT_EQ(count_in_log(r.log, "Started sync object_profile"), 1) << r.log;
  EXPECT_EQ(count_in_log(r.log, "Started workers for copiers num_workers=2 num_copiers=2"), 1) << r.log;
  EXPECT_EQ(count_in_log(r.log, "Setup new load for multiple copiers parent_load_id="), 1) << r.log;
  EXPECT_EQ(count_in_log(r.log, "All concurrent copiers completed successfully num_copiers=2"), 1) << r.log;
  std::string parent = db.scalar("SELECT load_id FROM etl.load WHERE sink_table_id IS NULL");
  EXPECT_EQ(
      loads("sink_table_id, parent_load_id, execution_result", "sink_table_id IS NOT NULL", "sink_table_id"),
      fmt::format("17|{0}|Success\n55001|{0}|Success\n", parent));
  // Close ended the parent load.
  EXPECT_EQ(loads("execution_result, rows_staged", "sink_table_id IS NULL"), "Success|10\n");
}

TEST_F(E2e, RestartAtIsIgnoredOneAtATime) {
  server.set_rows("gl_account", gl_account_rows(2));
  server.set_rows("gl_entry", gl_entry_rows(1, 2));
  Run_result r =
      run({"-action", "sync_one_at_a_time", "-copiers", "gl_account,gl_entry", "-restart_at", "gl_entry"});
  EXPECT_EQ(count_in_log(r.log, "Started sync gl_account"), 1) << r.log;
  EXPECT_LT(log_pos(r.log, "Started sync gl_account"), log_pos(r.log, "Started sync gl_entry"));
  EXPECT_EQ(count_in_log(r.log, "Sync one at a time completed successfully num_copiers=2"), 1) << r.log;
}

TEST_F(E2e, GivenParentLoadIdIsUsedAndEnded) {
  db.exec("INSERT INTO etl.load (load_id, load_scope) VALUES (4242, 1)");
  server.set_rows("gl_entry", gl_entry_rows(1, 30));
  Run_result r = run({"-action", "sync_one_at_a_time", "-copiers", "gl_entry", "-parent_load_id", "4242"});
  EXPECT_EQ(count_in_log(r.log, "INFO Using provided parent_load_id parent_load_id=4242"), 1) << r.log;
  EXPECT_EQ(count_in_log(r.log, "Setup new load"), 0) << r.log;
  EXPECT_EQ(loads("parent_load_id, rows_staged, execution_result"), "4242|30|Success\n");
  EXPECT_EQ(loads("execution_result, rows_staged", "load_id = 4242"), "Success|30\n");
}

// Tables that end before their first step (here a negative time limit) are failed table loads
// of the run's parent load, which therefore ends as failed rather than successful.
TEST_F(E2e, TablesThatFailBeforeTheirFirstStepShowInTheParentLoad) {
  settings.single_process_timeout_minutes = "-1";
  server.set_rows("gl_account", gl_account_rows(2));
  server.set_rows("gl_entry", gl_entry_rows(1, 2));
  Run_result r = run({"-action", "sync_concurrent", "-copiers", "gl_account,gl_entry"});
  EXPECT_EQ(count_in_log(r.log, "Started sync"), 0) << r.log;
  EXPECT_TRUE(server.api_requests().empty());
  EXPECT_EQ(loads("execution_result, error_summary, error_detail, ended_at IS NOT NULL",
                  "sink_table_id IS NOT NULL", "sink_table_id"),
            "Failed|Load failed due to timeout|context deadline exceeded|t\n"
            "Failed|Load failed due to timeout|context deadline exceeded|t\n");
  EXPECT_EQ(loads("execution_result", "sink_table_id IS NULL"), "Failed\n");
  EXPECT_EQ(count("q.bc_gl_entry"), "0");
}

// A NOTICE raised by the database during a run is one log entry like any other.
TEST_F(E2e, ServerNoticesAreLogEntries) {
  db.exec(R"(CREATE FUNCTION public.say_load() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN
               RAISE NOTICE 'load % opened', NEW.load_id; RETURN NEW; END $$;
             CREATE TRIGGER say_load AFTER INSERT ON etl.load FOR EACH ROW EXECUTE FUNCTION public.say_load();)");
  server.set_rows("gl_entry", gl_entry_rows(1, 3));
  Run_result r = run({"-action", "sync_one_at_a_time", "-copiers", "gl_entry"});
  EXPECT_EQ(count_in_log(r.log, "INFO Database notice severity=NOTICE message=\"load "), 1) << r.log;
  EXPECT_EQ(count_in_log(r.log, "\nNOTICE:"), 0) << r.log;
  EXPECT_FALSE(r.log.starts_with("NOTICE:")) << r.log;
}

TEST_F(E2e, RefusedParentLoadSyncsNothing) {
  db.exec("ALTER PROCEDURE etl.load_began RENAME TO load_began_refused");
  server.set_rows("gl_account", gl_account_rows(2));
  server.set_rows("gl_entry", gl_entry_rows(1, 2));
  for (const char* action : {"sync_one_at_a_time", "sync_concurrent"}) {
    Run_result r = run({"-action", action, "-copiers", "gl_account,gl_entry"});
    EXPECT_EQ(count_in_log(r.log, "INFO Setup new load for multiple copiers parent_load_id=0 num_copiers=2"),
              1)
        << r.log;
    EXPECT_EQ(count_in_log(r.log, "Started sync"), 0) << r.log;
    EXPECT_EQ(count_in_log(r.log, "ERROR Sync action ended with errors"), 1) << r.log;
  }
  EXPECT_TRUE(server.api_requests().empty());
  EXPECT_EQ(count("etl.load"), "0");
}

TEST_F(E2e, ThreeFailuresInARowCancelTheConcurrentRun) {
  settings.max_concurrent = "1";
  for (const char* t : {"gl_account", "gl_entry", "object_profile"}) server.script(t, {refused()});
  Run_result r = run({"-action", "sync_concurrent", "-copiers", "gl_account,gl_entry,object_profile"});
  EXPECT_EQ(count_in_log(r.log, "ERROR Error in concurrent sync"), 3) << r.log;
  EXPECT_EQ(count_in_log(r.log,
                         "WARN Too many errors, canceling remaining concurrent work num_sequential_errors=3 "
                         "num_with_errors=3"),
            1)
      << r.log;
  EXPECT_EQ(
      count_in_log(r.log, "ERROR Some copiers had errors during concurrent sync num_failed=3 num_total=3"), 1)
      << r.log;
  EXPECT_EQ(count_in_log(r.log, "ERROR Failed copiers:\n  gl_account\n  gl_entry\n  object_profile\n"), 1)
      << r.log;
  EXPECT_EQ(count_in_log(r.log, "3 of 3 copiers had errors"), 1) << r.log;
  EXPECT_EQ(count("etl.load WHERE execution_result = 'Failed' AND sink_table_id IS NOT NULL"), "3");
  EXPECT_EQ(loads("execution_result", "sink_table_id IS NULL"), "Failed\n");
}

TEST_F(E2e, RetryRecoversOneOfTwoFailedCopiers) {
  settings.max_concurrent = "1";
  server.set_rows("gl_account", gl_account_rows(3));
  server.set_rows("gl_entry", gl_entry_rows(1, 3));
  server.script("gl_entry", {refused(), refused()});
  server.script("gl_account", {refused()});
  Run_result r = run({"-action", "sync_concurrent_with_retry", "-copiers", "gl_entry,gl_account"});

  const std::string& log = r.log;
  size_t first_names = log_pos(log, "ERROR Failed copiers:\n  gl_entry\n  gl_account\n");
  size_t wait = log_pos(log, "INFO Waiting before serial retry of failed copiers retry_delay=-1m0s");
  size_t success = log_pos(log, "INFO Retry success api_name=gl_account");
  size_t retry_failed = log_pos(log, "ERROR Retry failed api_name=gl_entry error=");
  ASSERT_NE(first_names, std::string::npos) << log;
  ASSERT_NE(wait, std::string::npos) << log;
  ASSERT_NE(retry_failed, std::string::npos) << log;
  ASSERT_NE(success, std::string::npos) << log;
  EXPECT_LT(first_names, wait);
  EXPECT_LT(wait, retry_failed);
  EXPECT_LT(retry_failed, success);
  EXPECT_EQ(count_in_log(log, "Retry failed"), 1) << log;
  EXPECT_EQ(count_in_log(log, "1 copiers still failing after retry: gl_entry"), 1) << log;
  EXPECT_EQ(count_in_log(log, "completed successfully"), 0) << log;
  // The second list names the copier still failing, and only it.
  EXPECT_EQ(count_in_log(log, "ERROR Failed copiers:"), 2) << log;
  size_t last_names = log.find("ERROR Failed copiers:", first_names + 1);
  ASSERT_NE(last_names, std::string::npos) << log;
  EXPECT_LT(success, last_names);
  size_t list_end = log.find('\n', last_names);
  while (list_end != std::string::npos && log.compare(list_end + 1, 2, "  ") == 0)
    list_end = log.find('\n', list_end + 1);
  EXPECT_EQ(log.substr(last_names, list_end - last_names + 1), "ERROR Failed copiers:\n  gl_entry\n") << log;

  // Each attempt left its own trace: two failed gl_entry loads, a failed and a successful gl_account.
  EXPECT_EQ(loads("sink_table_id, execution_result"), "17|Failed\n15|Failed\n17|Failed\n15|Success\n");
  // The parent load goes by each table's latest attempt: gl_entry's last one failed.
  EXPECT_EQ(loads("execution_result, rows_staged", "sink_table_id IS NULL"), "Failed|3\n");
}

// A table that fails and then succeeds on the retry does not fail the run: its failed attempt
// stays in the ledger beside the successful one, and the parent load ends in success.
TEST_F(E2e, ARunWhoseRetriesAllSucceedEndsItsParentLoadInSuccess) {
  settings.max_concurrent = "1";
  server.set_rows("gl_account", gl_account_rows(3));
  server.set_rows("gl_entry", gl_entry_rows(1, 4));
  server.script("gl_entry", {refused()});
  server.script("gl_account", {refused()});
  Run_result r = run({"-action", "sync_concurrent_with_retry", "-copiers", "gl_entry,gl_account"});
  EXPECT_EQ(count_in_log(r.log, "All copiers completed successfully after retry num_copiers=2"), 1) << r.log;
  EXPECT_EQ(loads("sink_table_id, execution_result"), "17|Failed\n15|Failed\n17|Success\n15|Success\n");
  EXPECT_EQ(loads("execution_result, rows_staged", "sink_table_id IS NULL"), "Success|7\n");
}

// What a table, gl_entry, leaves in the ledger and the morning report when a run's serial retry
// takes it or its neighbour gl_account, which holds 3 rows. The ledger's rule: a table's latest
// ended attempt under the parent load judges it; a table without rows and without errors leaves
// no load, unless an earlier failed attempt of this run was recorded, which its success must
// then follow.
struct Retry_case {
  const char* name;
  std::vector<Step> gl_entry_steps;    // scripted replies of gl_entry
  int gl_entry_rows;                   // gl_entry's rows on the server
  std::vector<Step> gl_account_steps;  // scripted replies of gl_account
  const char* db_setup;                // SQL run before the sync
  // Each gl_entry load in order: result, rows staged, summary, whether it ended under the parent.
  const char* gl_entry_loads;
  const char* parent_result;
  // gl_entry's line of the report, as attempts|rows_staged|result; "" when it is not listed.
  const char* reported;
  const char* log_line;  // a line the log must hold
  // A statement whose reply the database's connection loses once it committed, the first time
  // it is sent after `lost_reply_after` others; "" for none.
  const char* lost_reply = "";
  int lost_reply_after = 0;
};
// Test output names a case by its name rather than by its bytes.
void PrintTo(const Retry_case& c, std::ostream* os) { *os << c.name; }

Step not_found() { return Step{404, R"({"error":{"code":"BadRequest_NotFound","message":"not found"}})"}; }

// The newest psql of the server's packages, as the warehouse's owner would run it.
std::string psql_binary() {
  std::string best = "/usr/bin/psql";
  std::error_code ec;
  std::vector<std::filesystem::path> found;
  for (const auto& e : std::filesystem::directory_iterator("/usr/lib/postgresql", ec))
    if (std::filesystem::exists(e.path() / "bin" / "psql")) found.push_back(e.path() / "bin" / "psql");
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return std::stoi(a.parent_path().parent_path().filename().string()) <
           std::stoi(b.parent_path().parent_path().filename().string());
  });
  return found.empty() ? best : found.back().string();
}

class E2e_retry : public E2e, public ::testing::WithParamInterface<Retry_case> {
 protected:
  // deploy/report.sql's line of `api_name` for the run's parent load, read by psql, its columns
  // by name; empty when the report lists no such table.
  std::map<std::string, std::string> reported_table(const std::string& parent, const std::string& api_name) {
    Run_result r = run_process(
        dir.path(), psql_binary(),
        {"-X", "-q", "-v", "ON_ERROR_STOP=1", "-A", "-F", "\t", "-P", "footer=off", "-d", db.conn_str(), "-v",
         "parent=" + parent, "-f", std::string(BC2PG_SOURCE_DIR) + "/deploy/report.sql"},
        {});
    EXPECT_EQ(r.status, 0) << r.log;
    auto fields = [](const std::string& line) {
      std::vector<std::string> out;
      std::istringstream in(line);
      for (std::string f; std::getline(in, f, '\t');) out.push_back(f);
      if (!line.empty() && line.back() == '\t') out.emplace_back();
      return out;
    };
    std::istringstream in(r.log);
    std::vector<std::string> header;
    for (std::string line; std::getline(in, line);) {
      auto row = fields(line);
      if (!row.empty() && row[0] == "api_name") {
        header = row;
        continue;
      }
      if (header.empty() || row.size() != header.size() || row[0] != api_name) continue;
      std::map<std::string, std::string> out;
      for (size_t i = 0; i < row.size(); ++i) out[header[i]] = row[i];
      return out;
    }
    EXPECT_FALSE(header.empty()) << r.log;
    return {};
  }
};

TEST_P(E2e_retry, TheTablesLatestAttemptJudgesIt) {
  const Retry_case& c = GetParam();
  if (*c.db_setup) db.exec(c.db_setup);
  server.set_rows("gl_entry", gl_entry_rows(1, c.gl_entry_rows));
  server.set_rows("gl_account", gl_account_rows(3));
  if (!c.gl_entry_steps.empty()) server.script("gl_entry", c.gl_entry_steps);
  if (!c.gl_account_steps.empty()) server.script("gl_account", c.gl_account_steps);
  std::optional<Fault_proxy> proxy;
  if (*c.lost_reply) {
    proxy.emplace(conn_str_port(db.conn_str()));
    proxy->fault_when_sent(c.lost_reply, c.lost_reply_after + 1, Fault_proxy::Fault::lose_reply_after_commit,
                           std::chrono::milliseconds(0));
    settings.pg_conn_str = proxy->conn_str(db.conn_str());
  }
  Run_result r = run({"-action", "sync_concurrent_with_retry", "-copiers", "gl_entry,gl_account"});
  EXPECT_EQ(count_in_log(r.log, c.log_line), 1) << r.log;
  if (proxy) {
    EXPECT_TRUE(proxy->needle_seen());
    EXPECT_EQ(count_in_log(r.log, "Failed to record"), 0) << r.log;
  }

  std::string parent = db.scalar("SELECT load_id FROM etl.load WHERE sink_table_id IS NULL");
  ASSERT_FALSE(parent.empty());
  EXPECT_EQ(loads("execution_result, rows_staged, error_summary, ended_at IS NOT NULL AND parent_load_id = " +
                      parent,
                  "sink_table_id = 17"),
            c.gl_entry_loads);
  EXPECT_EQ(loads("execution_result", "sink_table_id IS NULL"), std::string(c.parent_result) + "\n");
  auto line = reported_table(parent, "gl_entry");
  EXPECT_EQ(line.empty() ? "" : line["attempts"] + "|" + line["rows_staged"] + "|" + line["result"],
            c.reported);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, E2e_retry,
    ::testing::Values(
        Retry_case{"FailedThenEmpty",
                   {not_found()},
                   0,
                   {},
                   "",
                   "Failed|0|Load failed before first data chunk available|t\nSuccess|0||t\n",
                   "Success",
                   "2|0|Success after retry",
                   "INFO Retry success api_name=gl_entry"},
        // The success's two writes each meet a lost reply, which leaves the record whole.
        Retry_case{"FailedThenEmptyWithTheOpeningsReplyLost",
                   {not_found()},
                   0,
                   {},
                   "",
                   "Failed|0|Load failed before first data chunk available|t\nSuccess|0||t\n",
                   "Success",
                   "2|0|Success after retry",
                   "INFO Retry success api_name=gl_entry",
                   "etl.load_began_earlier",
                   1},  // gl_account's opening, in the concurrent phase
        Retry_case{"FailedThenEmptyWithTheEndsReplyLost",
                   {not_found()},
                   0,
                   {},
                   "",
                   "Failed|0|Load failed before first data chunk available|t\nSuccess|0||t\n",
                   "Success",
                   "2|0|Success after retry",
                   "INFO Retry success api_name=gl_entry",
                   "etl.load_ended"},
        Retry_case{"FailedThenRows",
                   {not_found()},
                   4,
                   {},
                   "",
                   "Failed|0|Load failed before first data chunk available|t\nSuccess|4|NULL|t\n",
                   "Success",
                   "2|4|Success after retry",
                   "INFO Retry success api_name=gl_entry"},
        Retry_case{"FailedTwiceEmpty",
                   {not_found(), not_found()},
                   0,
                   {},
                   "",
                   "Failed|0|Load failed before first data chunk available|t\n"
                   "Failed|0|Load failed before first data chunk available|t\n",
                   "Failed",
                   "2|0|Failed after retry",
                   "1 copiers still failing after retry: gl_entry"},
        // The retry here is gl_account's: gl_entry, empty, never failed.
        Retry_case{"EmptyBesideARetriedTable",
                   {},
                   0,
                   {not_found()},
                   "",
                   "",
                   "Success",
                   "",
                   "INFO Retry success api_name=gl_account"},
        // The first attempt's failure never reached the ledger, so the ledger holds no attempt
        // of gl_entry that its success would have to follow.
        Retry_case{"FailedUnrecordedThenEmpty",
                   {not_found()},
                   0,
                   {},
                   "CREATE FUNCTION public.refuse_failure() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                   "IF NEW.sink_table_id = 17 AND NEW.execution_result = 'Failed' THEN "
                   "RAISE EXCEPTION 'failure record refused'; END IF; RETURN NEW; END $$; "
                   "CREATE TRIGGER refuse_failure BEFORE INSERT ON etl.load FOR EACH ROW "
                   "EXECUTE FUNCTION public.refuse_failure();",
                   "",
                   "Success",
                   "",
                   "ERROR Failed to record load error to DB"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(E2e, RetryModeWithoutFailureDoesNotPause) {
  server.set_rows("gl_account", gl_account_rows(3));
  server.set_rows("gl_entry", gl_entry_rows(1, 3));
  Run_result r = run({"-action", "sync_concurrent_with_retry", "-copiers", "gl_entry,gl_account"});
  EXPECT_EQ(count_in_log(r.log, "All concurrent copiers completed successfully num_copiers=2"), 1) << r.log;
  EXPECT_EQ(count_in_log(r.log, "Waiting before serial retry"), 0) << r.log;
}

// A connection string that parses but whose connects the database or libpq refuses: not a lack
// of connection slots, so nothing waits for one; the run goes on at once with the refusal's
// message, ends with status 0 (as for a database that cannot be reached) and writes nothing.
struct Refusal_case {
  const char* name;
  const char* conn_str_tail;  // appended to the test database's connection string
  const char* message;        // as the log quotes it
};
// Test output names a case by its name rather than by its bytes.
void PrintTo(const Refusal_case& c, std::ostream* os) { *os << c.name; }

class E2e_refusal : public E2e, public ::testing::WithParamInterface<Refusal_case> {};

TEST_P(E2e_refusal, EndsTheRunWithItsMessage) {
  const Refusal_case& c = GetParam();
  settings.pg_conn_str = db.conn_str() + c.conn_str_tail;
  server.set_rows("gl_entry", gl_entry_rows(1, 3));
  server.set_rows("gl_account", gl_account_rows(3));
  struct {
    const char* copiers;
    std::vector<const char*> lines;  // the lines that hold the refusal's message
  } runs[] = {
      // Two tables need a parent load, which cannot be opened: nothing is synced.
      {"gl_entry,gl_account", {"ERROR Sync action ended with errors"}},
      // One table has none: it fails at its first statement, as does the record of its failure.
      {"gl_entry", {"ERROR Error in sync gl_entry", "ERROR Failed to record load error to DB"}},
  };
  for (const auto& run_case : runs) {
    SCOPED_TRACE(run_case.copiers);
    Run_result r = run({"-action", "sync_concurrent_with_retry", "-copiers", run_case.copiers});
    EXPECT_EQ(count_in_log(r.log, "The database has no connection slot free"), 0) << r.log;
    for (const char* line : run_case.lines) {
      auto found = log_lines_with(r.log, line);
      ASSERT_FALSE(found.empty()) << line << "\n" << r.log;
      EXPECT_NE(found[0].find(c.message), std::string::npos) << r.log;
    }
  }
  EXPECT_EQ(count("etl.load"), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, E2e_refusal,
    ::testing::Values(Refusal_case{"PortThatIsNoNumber", " port=notaport",
                                   R"(invalid integer value \"notaport\" for connection option \"port\")"},
                      Refusal_case{"UnknownSslMode", " sslmode=bogus", R"(invalid sslmode value: \"bogus\")"},
                      Refusal_case{"UnknownRole", " user=no_such_role",
                                   R"(role \"no_such_role\" does not exist)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A database whose first connects fail, through a front door that answers them as the server
// would and then lets the server itself answer: a fault that a wait mends costs no record, in any
// language the server writes in, and a refusal of the connection string ends the run at once.
class E2e_failed_connect : public E2e, public ::testing::WithParamInterface<Startup_refusal> {};

TEST_P(E2e_failed_connect, LosesNoRecordToAFaultThatAWaitMends) {
  const Startup_refusal& c = GetParam();
  Fault_proxy front_door(conn_str_port(db.conn_str()));
  // The pool's first connect in the background, the table's first statement and the first try
  // of its failure record: the server answers from the fourth on.
  front_door.refuse_connects(3, c.reply);
  settings.pg_conn_str = front_door.conn_str(db.conn_str()) + c.conn_tail;
  server.set_rows("gl_entry", gl_entry_rows(1, 3));
  Run_result r = run({"-action", "sync_concurrent", "-copiers", "gl_entry"});
  // As the log quotes it.
  std::string logged;
  for (char ch : c.text) logged += ch == '"' ? std::string("\\\"") : std::string(1, ch);
  switch (c.outcome) {
    case Startup_refusal::Outcome::waited_out: {
      EXPECT_EQ(count_in_log(r.log, "Failed to record load error to DB"), 0) << r.log;
      EXPECT_EQ(loads("execution_result, rows_staged"), "Failed|0\n");
      std::string detail = db.scalar("SELECT error_detail FROM etl.load WHERE sink_table_id = 17");
      EXPECT_TRUE(detail.ends_with("failed: " + c.text)) << detail;
      break;
    }
    case Startup_refusal::Outcome::slots_waited_for:
      EXPECT_EQ(count_in_log(r.log, "All concurrent copiers completed successfully num_copiers=1"), 1)
          << r.log;
      EXPECT_EQ(count("q.bc_gl_entry"), "3");
      break;
    case Startup_refusal::Outcome::refused:
      // Had the record been tried again, the server would have taken it.
      EXPECT_EQ(count("etl.load"), "0");
      for (const char* line : {"ERROR Error in sync gl_entry", "ERROR Failed to record load error to DB"}) {
        auto found = log_lines_with(r.log, line);
        ASSERT_EQ(found.size(), 1u) << line << "\n" << r.log;
        EXPECT_NE(found[0].find("failed: " + logged + "\""), std::string::npos) << r.log;
      }
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, E2e_failed_connect, ::testing::ValuesIn(startup_refusals()),
                         [](const auto& info) { return info.param.name; });

TEST_F(E2e, ProfileIgnoresTheOtherOptions) {
  server.set_rows("object_profile", object_profile_rows(12));
  server.set_rows("gl_entry", gl_entry_rows(1, 3));
  Run_result r = run({"-action", "profile", "-load_scope", "i", "-copiers", "gl_entry", "-restart_at",
                      "gl_entry", "-parent_load_id", "77"});
  EXPECT_EQ(count_in_log(r.log, "INFO Started sync object_profile... load_scope=full"), 1) << r.log;
  EXPECT_EQ(count_in_log(r.log, "Started sync gl_entry"), 0) << r.log;
  EXPECT_EQ(count_in_log(r.log, "Using provided parent_load_id"), 0) << r.log;
  EXPECT_EQ(count_in_log(r.log, "Setup new load"), 0) << r.log;
  EXPECT_EQ(count_in_log(r.log, "Available copiers"), 0) << r.log;
  EXPECT_EQ(count_in_log(r.log, "INFO Profile completed"), 1) << r.log;
  EXPECT_EQ(loads("sink_table_id, parent_load_id, load_scope, rows_staged, execution_result", "true"),
            "55001|NULL|1|12|Success\n");
  EXPECT_EQ(count("q.bc_object_profile"), "12");
}

TEST_F(E2e, ProfileCompletesAlsoWhenTheTableFails) {
  server.script("object_profile", {refused()});
  Run_result r = run({"-action", "profile"});
  EXPECT_EQ(count_in_log(r.log, "ERROR Error in sync object_profile"), 1) << r.log;
  EXPECT_EQ(count_in_log(r.log, "INFO Profile completed"), 1) << r.log;
  EXPECT_EQ(loads("sink_table_id, execution_result"), "55001|Failed\n");
}

TEST_F(E2e, UnknownSyncActionQueuesTheDefaultSetAndSyncsNothing) {
  Run_result r = run({"-action", "sync_x"});
  // The option parser may refuse the action before the conductor sees it; when it passes, the
  // conductor must refuse it.
  if (count_in_log(r.log, "Option error") == 0) {
    EXPECT_EQ(count_in_log(r.log, "INFO Added default copiers to the queue count="), 1) << r.log;
    EXPECT_EQ(count_in_log(r.log, "ERROR Invalid sync action action=sync_x"), 1) << r.log;
  }
  EXPECT_EQ(count_in_log(r.log, "Started sync"), 0) << r.log;
  EXPECT_TRUE(server.api_requests().empty());
  EXPECT_EQ(count("etl.load"), "0");
}

TEST_F(E2e, MinimalSetQueuesTheMinimalCopiersThatTheRegistryHolds) {
  auto registry = available_copiers(nullptr);
  std::vector<std::string> expected;
  for (std::string_view name : Minimal_copier_names)
    for (auto& c : registry)
      if (c->Pg_copier_get().Api_name == name) expected.emplace_back(name);
  for (auto& name : expected) server.set_rows(name, {});
  server.set_rows("gl_entry", gl_entry_rows(1, 7));
  server.set_rows("gl_account", gl_account_rows(4));

  Run_result r = run({"-action", "sync_concurrent_minimal"});
  EXPECT_EQ(
      count_in_log(r.log, fmt::format("INFO Added minimal copiers to the queue count={}", expected.size())),
      1)
      << r.log;
  EXPECT_EQ(count_in_log(r.log, "Started sync "), static_cast<int>(expected.size())) << r.log;
  EXPECT_EQ(count_in_log(r.log, fmt::format("All concurrent copiers completed successfully num_copiers={}",
                                            expected.size())),
            1)
      << r.log;
  EXPECT_EQ(count("q.bc_gl_entry"), "7");
  EXPECT_EQ(count("q.bc_gl_account"), "4");
}

TEST_F(E2e, ConcurrentModeSyncsEveryNamedTable) {
  settings.max_concurrent = "8";
  server.set_rows("gl_account", gl_account_rows(40));
  server.set_rows("gl_entry", gl_entry_rows(1, 321));
  server.set_rows("object_profile", object_profile_rows(3));
  Run_result r =
      run({"-action", "sync_concurrent", "-copiers", " gl_entry , gl_account,gl_entry,,object_profile"});
  EXPECT_EQ(count_in_log(r.log, "Started workers for copiers num_workers=3 num_copiers=3"), 1) << r.log;
  EXPECT_EQ(count_in_log(r.log, "Worker stopped"), 3) << r.log;
  EXPECT_EQ(count_in_log(r.log, "All concurrent copiers completed successfully num_copiers=3"), 1) << r.log;
  EXPECT_EQ(count("q.bc_gl_entry"), "321");
  EXPECT_EQ(count("q.bc_gl_account"), "40");
  EXPECT_EQ(count("q.bc_object_profile"), "3");
  EXPECT_EQ(count("etl.load WHERE execution_result = 'Success'"), "4");
}

}  // namespace
}  // namespace bc2pg::testing
