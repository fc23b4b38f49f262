// The conductor in process, with the real loader, fetcher and table copiers against the test BC
// server and a fresh database: what needs a per-table deadline of seconds, a chosen order of
// failures, a cancelled context or copiers built by the test.
#include "conductor/conductor.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "bc/gl_account.hpp"
#include "bc/gl_entry.hpp"
#include "conductor/conductor_fixture.hpp"
#include "platform/log.hpp"
#include "support/bc_test_server.hpp"
#include "support/pg_fixture.hpp"

namespace bc2pg {
namespace {

using namespace std::chrono_literals;
using testing::Bc_test_server;
using testing::entry_rows;
using testing::Fresh_database;
using testing::Step;

// Adds a fresh database to the shared fixture, so each test connects to its own etl and q schemas;
// tests that need several databases or servers build them per case instead.
class Conductor_test : public testing::Conductor_fixture {
 protected:
  // Builds the conductor from the fixture's conf and db at the moment of the call, so a test must
  // change conf before calling this.
  std::unique_ptr<Conductor> make_conductor() {
    return testing::new_test_conductor(server, db.conn_str(), conf);
  }

  // A gl_entry copier under another API name, so that one staging table serves many tables.
  static std::unique_ptr<Pg_copier_interface> table_named(const Conductor& c, const std::string& api_name) {
    // Built on this conductor's database handle, the copier stages into q.bc_gl_entry there. Only
    // the API name changes, so the test server looks up rows and scripts under the new name while
    // every such table stages into the same table.
    auto copier = New_gl_entry_copier(c.Loader->Db);
    copier->Pg_copier_get().Api_name = api_name;
    return copier;
  }

  Fresh_database db;
};

// A trigger makes each progress update (execution_result still NULL) sleep for 5 s. The table's
// deadline is 1 s. So the first page stages its 100 rows, its progress update runs past the
// deadline, and the table ends as timed out.
TEST_F(Conductor_test, DeadlineBetweenPagesEndsTheTableAsTimedOut) {
  // Each progress update outlasts the table's deadline.
  db.exec(R"(CREATE FUNCTION public.slow_progress() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN
               IF NEW.execution_result IS NULL THEN PERFORM pg_sleep(5); END IF; RETURN NEW; END $$;
             CREATE TRIGGER slow_progress BEFORE UPDATE ON etl.load FOR EACH ROW
               EXECUTE FUNCTION public.slow_progress();)");
  // One second, well short of the five-second sleep in the first progress update.
  conf.config.Single_process_timeout = 1s;
  // 150 rows come in two pages. The first page holds 100 rows, as the ledger's rows_staged of 100
  // shows.
  server.set_rows("gl_entry", entry_rows(150));
  auto c = make_conductor();
  auto copier = New_gl_entry_copier(c->Loader->Db);
  // Only a set scope makes the copier read; an unset one reads nothing (see
  // UnspecifiedScopeReadsNothingAndSucceeds).
  copier->Pg_copier_get().Preferred_load_scope = Load_Scope::LOAD_SCOPE_FULL;
  c->Sync(Context::background(), *copier);

  const auto& errors = copier->Pg_copier_get().Errors;
  // Two errors are expected: first the failed step with the deadline in its message, then the
  // copier's own summary of the timeout.
  ASSERT_EQ(errors.size(), 2u) << log();
  EXPECT_NE(errors[0].message().find("context deadline exceeded"), std::string::npos) << errors[0].message();
  EXPECT_EQ(errors[1].message(), "copier gl_entry timed out or was cancelled: context deadline exceeded");
  // The second page may have been fetched ahead while the first was staged; it is never staged.
  EXPECT_LE(server.api_requests().size(), 2u);
  // The final write sets execution_result, so the trigger does not sleep for it. It records the
  // failure with the 100 rows that the first page staged.
  EXPECT_EQ(db.scalar("SELECT execution_result || '|' || error_summary || '|' || rows_staged FROM etl.load"),
            "Failed|Load failed due to timeout|100");
  c->Close();
}

// A page whose next link leads back to a page this sync already fetched would be fetched and
// staged for ever: the table stops with an error before fetching it again.
TEST_F(Conductor_test, ANextLinkToAPageAlreadyFetchedFailsTheTable) {
  // One scripted reply: which rows it carries and which link it names as the next page.
  struct Page {
    int first, count;  // the rows entry_rows gives, from 1
    const char* next;  // "A": the first page's URI, "B": a second page's link, "": none
  };
  // Requests made, the link the error names, and the rows left in the staging table.
  struct Case {
    const char* name;
    std::vector<Page> pages;
    size_t requests;
    const char* repeated;  // the link named by the error; empty: the table succeeds
    int staged;
  } cases[] = {
      {"a page that links to itself", {{1, 3, "A"}}, 1, "A", 0},
      {"the second page links back to the first", {{1, 3, "B"}, {4, 3, "A"}}, 2, "A", 3},
      {"the second page links to itself", {{1, 3, "B"}, {4, 3, "B"}}, 2, "B", 3},
      {"distinct links are followed to the end", {{1, 3, "B"}, {4, 3, ""}}, 2, "", 6},
  };
  // Six rows, enough for two pages of three.
  auto rows = entry_rows(6);
  for (const Case& k : cases) {
    // Each case gets its own database and server, so the ledger, staging table and request log
    // start empty. The environment is pointed at the new server and set back to the fixture's
    // server after the loop.
    Fresh_database fresh;
    Bc_test_server api;
    testing::use_server(api);
    auto conductor = testing::new_test_conductor(api, fresh.conn_str(), conf);
    ASSERT_TRUE(conductor);
    Conductor& c = *conductor;
    // Link a is the fetcher's own URI for gl_entry, the one the first request uses. Link b differs
    // only by its skiptoken. A page naming a therefore points back to the first page.
    std::string a = c.Fetcher->Uri_full("gl_entry"), b = a + "?$skiptoken=id-3";
    std::vector<Step> steps;
    for (const Page& p : k.pages) {
      std::string body = R"({"value":[)";
      // rows[i - 1] because entry_rows numbers entries from 1; the comma goes before every row but
      // the first.
      for (int i = p.first; i < p.first + p.count; ++i) body += (i > p.first ? "," : "") + rows[i - 1];
      body += "]";
      std::string next = std::string(p.next) == "A" ? a : std::string(p.next) == "B" ? b : "";
      if (!next.empty()) body += R"(,"@odata.nextLink":")" + next + "\"";
      steps.push_back(Step::reply(200, body + "}"));
    }
    // No rows of its own: the scripted replies alone make up the table's pages.
    api.set_rows("gl_entry", {});
    api.script("gl_entry", steps);
    auto copier = New_gl_entry_copier(c.Loader->Db);
    copier->Pg_copier_get().Preferred_load_scope = Load_Scope::LOAD_SCOPE_FULL;
    c.Sync(Context::background(), *copier);

    // The page that carries the repeated link is fetched but never staged. In "the second page
    // links back to the first", two requests are made and only page 1's 3 rows stage. A page that
    // links to itself stages nothing.
    EXPECT_EQ(api.api_requests().size(), k.requests) << k.name;
    EXPECT_EQ(fresh.scalar("SELECT count(*) FROM q.bc_gl_entry"), std::to_string(k.staged)) << k.name;
    const auto& errors = copier->Pg_copier_get().Errors;
    if (std::string(k.repeated).empty()) {
      EXPECT_TRUE(errors.empty()) << k.name;
      EXPECT_EQ(fresh.scalar("SELECT execution_result FROM etl.load"), "Success") << k.name;
    } else {
      std::string link = std::string(k.repeated) == "A" ? a : b;
      ASSERT_EQ(errors.size(), 1u) << k.name;
      EXPECT_EQ(errors[0].message(), "next page link repeats an earlier page: " + link) << k.name;
      EXPECT_EQ(
          fresh.scalar("SELECT execution_result || '|' || rows_staged || '|' || error_detail FROM etl.load"),
          fmt::format("Failed|{}|next page link repeats an earlier page: {}", k.staged, link))
          << k.name;
    }
    c.Close();
  }
  testing::use_server(server);
}

// The page loop fetches the next page while it stages one. Whatever stops the table, the page
// fetched ahead of the stop is never staged, and pages and ledger writes keep their order: the
// trace holds each staged COPY (its first and last entry) and each write to etl.load in the
// order the database saw them.
TEST_F(Conductor_test, AStopStagesNothingFetchedAheadAndKeepsPageAndLedgerOrder) {
  // Three triggers are set up. One statement-level trigger records each COPY as "staged min-max".
  // One row trigger records each insert into etl.load and each update, with its result and
  // rows_staged. A third rejects entries 101 to 200 and is switched on per case.
  db.exec(R"(CREATE TABLE public.trace (seq serial PRIMARY KEY, what text NOT NULL);
             CREATE FUNCTION public.trace_staged() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN
               INSERT INTO public.trace (what) SELECT 'staged ' || min(entry_no) || '-' || max(entry_no)
                 FROM new_rows HAVING count(*) > 0;
               RETURN NULL; END $$;
             CREATE TRIGGER trace_staged AFTER INSERT ON q.bc_gl_entry REFERENCING NEW TABLE AS new_rows
               FOR EACH STATEMENT EXECUTE FUNCTION public.trace_staged();
             CREATE FUNCTION public.trace_load() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN
               INSERT INTO public.trace (what) VALUES (lower(TG_OP) || ' ' || coalesce(NEW.execution_result, '-')
                 || ' ' || coalesce(NEW.rows_staged::text, '-'));
               RETURN NULL; END $$;
             CREATE TRIGGER trace_load AFTER INSERT OR UPDATE ON etl.load FOR EACH ROW
               EXECUTE FUNCTION public.trace_load();
             CREATE FUNCTION public.refuse_page_2() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN
               IF NEW.entry_no BETWEEN 101 AND 200 THEN RAISE EXCEPTION 'page 2 refused'; END IF;
               RETURN NEW; END $$;
             CREATE TRIGGER refuse_page_2 BEFORE INSERT ON q.bc_gl_entry FOR EACH ROW
               EXECUTE FUNCTION public.refuse_page_2();)");
  // One way to stop a 400-row sync: failing to stage, failing to decode, or failing to fetch a
  // page.
  struct Case {
    const char* name;
    bool refuse_page_2;         // staging fails on every row of page 2
    std::vector<Step> replies;  // scripted replies, in page order
    int bad_row;                // a row whose entry_no does not decode (0: none)
    size_t max_requests;
    std::vector<std::string> trace;
    int last_staged;  // the highest entry_no in the staging table
    bool failed;
  } cases[] = {
      {"every page",
       false,
       {},
       0,
       4,
       {"insert - 0", "staged 1-100", "update - 100", "staged 101-200", "update - 200", "staged 201-300",
        "update - 300", "staged 301-400", "update - 400", "update Success 400"},
       400,
       false},
      {"staging fails on page 2",
       true,
       {},
       0,
       3,
       {"insert - 0", "staged 1-100", "update - 100", "update Failed 100"},
       100,
       true},
      {"page 3 does not decode",
       false,
       {},
       250,
       3,
       {"insert - 0", "staged 1-100", "update - 100", "staged 101-200", "update - 200", "update Failed 200"},
       200,
       true},
      {"page 3 cannot be fetched",
       false,
       {Step{}, Step{}, Step{404, R"({"error":{"code":"NotFound"}})"}},
       0,
       3,
       {"insert - 0", "staged 1-100", "update - 100", "staged 101-200", "update - 200", "update Failed 200"},
       200,
       true},
  };
  // Each case truncates the trace, staging, ledger and row-error tables and builds its own
  // conductor, so traces from earlier cases cannot mix in.
  for (const Case& k : cases) {
    db.exec("TRUNCATE public.trace, q.bc_gl_entry, etl.load, etl.row_error");
    db.exec(std::string("ALTER TABLE q.bc_gl_entry ") + (k.refuse_page_2 ? "ENABLE" : "DISABLE") +
            " TRIGGER refuse_page_2");
    std::vector<std::string> rows = entry_rows(400);
    // Entry 250 lies in page 3 (entries 201 to 300). Its entry_no is text, so page 3 fails to
    // decode and the trace ends after page 2's progress update.
    if (k.bad_row) rows[k.bad_row - 1] = fmt::format(R"({{"system_id":"id-{0}","entry_no":"x"}})", k.bad_row);
    server.set_rows("gl_entry", rows);
    server.clear_requests();
    // The two default-constructed steps still let pages 1 and 2 stage, as the case's trace shows,
    // so only the third fetch gets the 404.
    if (!k.replies.empty()) server.script("gl_entry", k.replies);

    auto c = make_conductor();
    auto copier = New_gl_entry_copier(c->Loader->Db);
    copier->Pg_copier_get().Preferred_load_scope = Load_Scope::LOAD_SCOPE_FULL;
    c->Sync(Context::background(), *copier);
    // Compared as a bool: only whether the table failed is checked here, not how many errors it
    // holds.
    EXPECT_EQ(!copier->Pg_copier_get().Errors.empty(), k.failed) << k.name << "\n" << log();

    std::vector<std::string> trace;
    for (auto& row : db.query("SELECT what FROM public.trace ORDER BY seq"))
      trace.push_back(row[0].value_or(""));
    EXPECT_EQ(trace, k.trace) << k.name;
    // At most one request goes beyond the page that stopped the table: the page fetched ahead
    // while the previous one staged. For example, a refused page 2 allows 3 requests.
    EXPECT_LE(server.api_requests().size(), k.max_requests) << k.name;
    EXPECT_EQ(db.scalar("SELECT coalesce(max(entry_no), 0) FROM q.bc_gl_entry"),
              std::to_string(k.last_staged))
        << k.name;
    c->Close();
  }
}

// The table ends before its first step in three ways: a negative deadline, a zero deadline, or a
// run context cancelled beforehand. Each gives exactly one error and leaves no log line, request
// or ledger row.
TEST_F(Conductor_test, EndedContextFailsTheTableWithoutATrace) {
  struct Case {
    const char* name;
    std::chrono::seconds limit;
    bool cancel_run;
    const char* error;
  } cases[] = {{"negative limit", -1s, false, "context deadline exceeded"},
               {"zero limit", 0s, false, "context deadline exceeded"},
               {"cancelled run", 60s, true, "context canceled"}};
  server.set_rows("gl_entry", entry_rows(3));
  for (const Case& k : cases) {
    // The deadline must be set before make_conductor, which reads conf.
    conf.config.Single_process_timeout = k.limit;
    auto c = make_conductor();
    auto copier = New_gl_entry_copier(c->Loader->Db);
    copier->Pg_copier_get().Preferred_load_scope = Load_Scope::LOAD_SCOPE_FULL;
    // cancel is called before Sync only in the cancelled case; the other cases end through their
    // deadline alone.
    auto [ctx, cancel] = Context::with_cancel(Context::background());
    if (k.cancel_run) cancel();
    c->Sync(ctx, *copier);
    const auto& errors = copier->Pg_copier_get().Errors;
    ASSERT_EQ(errors.size(), 1u) << k.name;
    EXPECT_EQ(errors[0].message(), k.error) << k.name;
    c->Close();
  }
  EXPECT_EQ(count_in_log("Started sync"), 0) << log();
  // The whole captured log must be empty across all three cases, not just free of a start line.
  EXPECT_EQ(log(), "");
  EXPECT_TRUE(server.api_requests().empty());
  EXPECT_EQ(db.scalar("SELECT count(*) FROM etl.load"), "0");
}

// Under a parent load, a table that ends before its first step is one failed table load, so the
// parent load's end sees it; nothing is fetched or staged for it.
TEST_F(Conductor_test, EndedContextUnderAParentLoadIsRecordedAsOneFailedLoad) {
  // Under a parent load, the same early ends are written as one failed table load per table. The
  // summary tells a timeout apart from a cancellation.
  struct Case {
    const char* name;
    std::chrono::seconds limit;
    bool cancel_run;
    const char* ledger;  // result, summary and detail of the table's load
  } cases[] = {
      {"negative limit", -1s, false, "Failed|Load failed due to timeout|context deadline exceeded"},
      {"cancelled run", 60s, true, "Failed|Load failed before first data chunk available|context canceled"},
  };
  server.set_rows("gl_entry", entry_rows(3));
  for (const Case& k : cases) {
    Fresh_database fresh;
    conf.config.Single_process_timeout = k.limit;
    auto conductor = testing::new_test_conductor(server, fresh.conn_str(), conf);
    ASSERT_TRUE(conductor);
    Conductor& c = *conductor;
    // This opens the parent's ledger row. Setting Parent_load_id ties each table load to it, and
    // Close ends it.
    auto parent = c.Loader->New_parent_load(Context::background(), Load_Scope::LOAD_SCOPE_FULL);
    ASSERT_TRUE(parent.has_value());
    c.Parent_load_id = *parent;
    auto [ctx, cancel] = Context::with_cancel(Context::background());
    if (k.cancel_run) cancel();
    std::vector<std::unique_ptr<Pg_copier_interface>> tables;
    // Two copiers stage into one table under different API names. Each should fail once, giving
    // two identical ledger rows joined by string_agg.
    for (const char* name : {"gl_entry", "t02"}) {
      tables.push_back(table_named(c, name));
      tables.back()->Pg_copier_get().Preferred_load_scope = Load_Scope::LOAD_SCOPE_FULL;
      c.Sync(ctx, *tables.back());
      ASSERT_EQ(tables.back()->Pg_copier_get().Errors.size(), 1u) << k.name;
    }
    // Close comes before the ledger checks because the parent's result, Failed here, is written
    // when the parent load is ended.
    c.Close();
    EXPECT_EQ(fresh.scalar(fmt::format("SELECT string_agg(execution_result || '|' || error_summary || '|' || "
                                       "error_detail, ',') FROM etl.load WHERE parent_load_id = {} AND "
                                       "ended_at IS NOT NULL",
                                       *parent)),
              std::string(k.ledger) + "," + k.ledger)
        << k.name;
    EXPECT_EQ(fresh.scalar(fmt::format("SELECT execution_result FROM etl.load WHERE load_id = {}", *parent)),
              "Failed")
        << k.name;
    EXPECT_EQ(fresh.scalar("SELECT count(*) FROM q.bc_gl_entry"), "0") << k.name;
  }
  EXPECT_EQ(count_in_log("Started sync"), 0) << log();
  EXPECT_TRUE(server.api_requests().empty());
}

// A reply body that is not UTF-8 still gives a failure record the ledger takes.
TEST_F(Conductor_test, AFailureWithAnInvalidUtf8BodyIsRecorded) {
  // The bytes 0xff and 0xfe are not valid UTF-8. The recorded detail must end with two U+FFFD
  // replacement characters, one per invalid byte, and the ledger write must not fail.
  server.script("gl_entry", {Step::reply(404, "not \xff\xfe found")});
  auto c = make_conductor();
  auto copier = New_gl_entry_copier(c->Loader->Db);
  copier->Pg_copier_get().Preferred_load_scope = Load_Scope::LOAD_SCOPE_FULL;
  c->Sync(Context::background(), *copier);
  ASSERT_EQ(copier->Pg_copier_get().Errors.size(), 1u);
  EXPECT_EQ(count_in_log("Failed to record"), 0) << log();
  std::string detail = db.scalar("SELECT error_detail FROM etl.load WHERE execution_result = 'Failed'");
  EXPECT_TRUE(detail.ends_with("body: not \xEF\xBF\xBD\xEF\xBF\xBD found")) << detail;
  c->Close();
}

// Without a preferred scope the copier logs its start with load_scope=unspecified. It then reads
// nothing and writes no ledger row, yet reports no error.
TEST_F(Conductor_test, UnspecifiedScopeReadsNothingAndSucceeds) {
  auto c = make_conductor();
  auto copier = New_gl_entry_copier(c->Loader->Db);
  c->Sync(Context::background(), *copier);
  EXPECT_TRUE(copier->Pg_copier_get().Errors.empty());
  EXPECT_EQ(count_in_log("INFO Started sync gl_entry... load_scope=unspecified"), 1) << log();
  EXPECT_TRUE(server.api_requests().empty());
  EXPECT_EQ(db.scalar("SELECT count(*) FROM etl.load"), "0");
  c->Close();
}

// A differential preference is logged as asked. The table is then read as full: Load_scope becomes
// FULL and the ledger's load_scope is 1.
TEST_F(Conductor_test, DifferentialIsReadAndRecordedAsFull) {
  server.set_rows("gl_entry", entry_rows(5));
  auto c = make_conductor();
  auto copier = New_gl_entry_copier(c->Loader->Db);
  copier->Pg_copier_get().Preferred_load_scope = Load_Scope::LOAD_SCOPE_DIFFERENTIAL;
  c->Sync(Context::background(), *copier);
  EXPECT_TRUE(copier->Pg_copier_get().Errors.empty()) << log();
  EXPECT_EQ(copier->Pg_copier_get().Load_scope, Load_Scope::LOAD_SCOPE_FULL);
  EXPECT_EQ(count_in_log("load_scope=differential"), 1) << log();
  EXPECT_EQ(db.scalar("SELECT load_scope || '|' || execution_result FROM etl.load"), "1|Success");
  c->Close();
}

// Renaming two ledger procedures makes calls to them fail with SQLSTATE 42883. gl_entry fails on a
// 400 and gl_account on its lake fault, and each failed ledger write is logged once with its
// api_name. The copier's errors hold only the table's own failure.
TEST_F(Conductor_test, FailedLedgerWritesOfTheRecorderAreOnlyLogged) {
  db.exec(
      "ALTER PROCEDURE etl.load_with_error RENAME TO load_with_error_gone;"
      "ALTER PROCEDURE etl.load_ended RENAME TO load_ended_gone;"
      "INSERT INTO etl.lake_fault VALUES ('gl_account', 'no lake');");
  server.script("gl_entry", {Step{400, R"({"error":{"code":"BadRequest","message":"no"}})"}});
  server.set_rows("gl_account", {R"({"no":"1"})"});
  auto c = make_conductor();
  auto entry = New_gl_entry_copier(c->Loader->Db);
  auto account = New_gl_account_copier(c->Loader->Db);
  for (Pg_copier_interface* p :
       {static_cast<Pg_copier_interface*>(entry.get()), static_cast<Pg_copier_interface*>(account.get())}) {
    p->Pg_copier_get().Preferred_load_scope = Load_Scope::LOAD_SCOPE_FULL;
    c->Sync(Context::background(), *p);
    EXPECT_EQ(p->Pg_copier_get().Errors.size(), 1u) << log();
  }
  EXPECT_EQ(count_in_log("ERROR Failed to record load error to DB error="), 1) << log();
  EXPECT_EQ(count_in_log("(SQLSTATE 42883)\" api_name=gl_entry\n"), 1) << log();
  EXPECT_EQ(count_in_log("ERROR Failed to record load failure to DB error="), 1) << log();
  EXPECT_EQ(count_in_log("(SQLSTATE 42883)\" api_name=gl_account\n"), 1) << log();
  EXPECT_EQ(account->Pg_copier_get().Errors[0].message(),
            "load_lake_from_queue completed with error: no lake");
  c->Close();
}

// The threshold cancel, in order of completion (one worker, so completion follows the queue).
struct Cancel_case {
  const char* name;
  // F tables are never given rows, so the server answers them with a 404.
  std::string pattern;  // F: the table fails, S: it succeeds
  // Counted from 1, in queue order.
  int cancel_at;        // the completion whose failure cancels
  int sequential, in_all;
};
// Test output names a case by its name rather than by its bytes.
void PrintTo(const Cancel_case& c, std::ostream* os) { *os << c.name; }

// Parameterised over Cancel_case, with the Conductor_test set-up.
class Cancel_test : public Conductor_test, public ::testing::WithParamInterface<Cancel_case> {};

TEST_P(Cancel_test, CancelsOnceAtTheThreshold) {
  const Cancel_case& k = GetParam();
  auto c = make_conductor();
  for (size_t i = 0; i < k.pattern.size(); ++i) {
    std::string name = fmt::format("t{:02}", i + 1);
    // Only succeeding tables are made known to the server, each with no rows, so they succeed
    // without a ledger row.
    if (k.pattern[i] == 'S') server.set_rows(name, {});  // a table the server does not know fails with 404
    // Names are zero-padded, so queue order is also the string order that the later ordering check
    // relies on.
    c->Add_copier(table_named(*c, name));
  }
  // The worker does not wait for the completions to be read: left alone it may sync several
  // tables more before the main thread reads the failure that cancels. The reply to the next
  // table is held until the cancel aborts its request, so that at most that one sync starts.
  server.script(fmt::format("t{:02}", k.cancel_at + 1),
                {Step{404, R"({"error":{"code":"NotFound"}})", std::chrono::seconds(30)}});
  auto failed = c->Run_concurrent_with_cancel(Context::background());

  EXPECT_EQ(count_in_log("WARN Too many errors, canceling remaining concurrent work"), 1) << log();
  EXPECT_EQ(count_in_log(
                fmt::format("canceling remaining concurrent work num_sequential_errors={} num_with_errors={}",
                            k.sequential, k.in_all)),
            1)
      << log();
  // The completions up to the cancel are the failed tables, in order; one sync may still have been
  // under way; any copier taken after the cancel fails with the cancellation alone, unsynced.
  int failures_before = static_cast<int>(std::count(k.pattern.begin(), k.pattern.begin() + k.cancel_at, 'F'));
  ASSERT_GE(static_cast<int>(failed.size()), failures_before);
  // Failures reported beyond those: the held sync and any copier taken after the cancel.
  size_t completed_after = failed.size() - failures_before;
  // Every queued copier is counted once: completed before the cancel, failed after it, or left
  // unsynced. For FFFFFF with four failures returned, 6 - 3 - 1 leaves 2 unsynced.
  EXPECT_EQ(c->not_synced.size(), k.pattern.size() - k.cancel_at - completed_after);
  int started = count_in_log("Started sync ");
  EXPECT_GE(started, k.cancel_at) << log();
  EXPECT_LE(started, k.cancel_at + 1) << log();
  for (size_t i = failures_before; i < failed.size(); ++i) {
    const Pg_copier& pc = failed[i]->Pg_copier_get();
    ASSERT_FALSE(pc.Errors.empty());
    // A copier that never logged a start was failed by the cancel alone, so its only error is the
    // cancellation.
    if (count_in_log("Started sync " + pc.Api_name + "...") == 0) {
      ASSERT_EQ(pc.Errors.size(), 1u);
      EXPECT_EQ(pc.Errors[0].message(), "context canceled");
    }
  }
  for (size_t i = 0; i + 1 < failed.size(); ++i)
    EXPECT_LT(failed[i]->Pg_copier_get().Api_name, failed[i + 1]->Pg_copier_get().Api_name);
  EXPECT_EQ(count_in_log("ERROR Error in concurrent sync"), static_cast<int>(failed.size())) << log();
  EXPECT_EQ(count_in_log("INFO Worker stopped worker_number=1"), 1) << log();
  // Only failed tables write ledger rows here: the failures before the cancel, plus one if the
  // held sync had started.
  EXPECT_EQ(db.scalar("SELECT count(*) FROM etl.load"),
            std::to_string(failures_before + (started - k.cancel_at)));
  c->Close();
}

INSTANTIATE_TEST_SUITE_P(Cases, Cancel_test,
                         ::testing::Values(Cancel_case{"ThreeInARow", "FFFFFF", 3, 3, 3},
                                           Cancel_case{"SeventhInAll", "FFSFFSFFSFFF", 10, 1, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// The worker count logged is the smaller of Max_concurrent and the queue length. A zero or
// negative maximum is logged as it stands and syncs nothing, yet the run still reports success.
TEST_F(Conductor_test, WorkerCountIsTheSmallerOfMaximumAndQueue) {
  struct Case {
    int64_t max;
    int copiers;
    const char* line;
    int synced;
  } cases[] = {{4, 2, "num_workers=2 num_copiers=2", 2},
               {0, 2, "num_workers=0 num_copiers=2", 0},
               {-3, 2, "num_workers=-3 num_copiers=2", 0},
               {4, 0, "num_workers=0 num_copiers=0", 0}};
  server.set_rows("t01", {});
  server.set_rows("t02", {});
  for (const Case& k : cases) {
    // Set before make_conductor, which reads conf.
    conf.config.Max_concurrent = k.max;
    auto c = make_conductor();
    for (int i = 1; i <= k.copiers; ++i) c->Add_copier(table_named(*c, fmt::format("t{:02}", i)));
    {
      // The log is cleared after the copiers are queued, so each case's counts cover only its own
      // run.
      std::lock_guard lock(log_mu);
      log_text.clear();
    }
    auto status = c->Run_sync_concurrent(Context::background());
    EXPECT_TRUE(status.has_value()) << k.line;
    EXPECT_EQ(count_in_log(std::string("INFO Started workers for copiers ") + k.line), 1) << log();
    EXPECT_EQ(count_in_log("Started sync "), k.synced) << log();
    EXPECT_EQ(
        count_in_log(fmt::format("All concurrent copiers completed successfully num_copiers={}", k.copiers)),
        1)
        << log();
    c->Close();
  }
}

// t01 to t03 answer 400 once and then serve their empty rows. Three failures in a row cancel the
// concurrent phase, and the retry recovers them. If copiers were left unsynced by the cancel, the
// run must fail naming them and must never log success.
TEST_F(Conductor_test, RetryAfterACancelNeverReportsUnsyncedCopiersAsSuccess) {
  conf.Action = parse_action("sync_concurrent_with_retry");
  auto c = make_conductor();
  for (int i = 1; i <= 6; ++i) {
    std::string name = fmt::format("t{:02}", i);
    server.set_rows(name, {});
    if (i <= 3) server.script(name, {Step{400, R"({"error":{"code":"BadRequest","message":"once"}})"}});
    c->Add_copier(table_named(*c, name));
  }
  auto status = c->Run_sync_concurrent_with_retry(Context::background());
  EXPECT_EQ(count_in_log("Too many errors"), 1) << log();
  EXPECT_GE(count_in_log("INFO Retry success"), 3) << log();
  if (c->not_synced.empty()) {
    EXPECT_TRUE(status.has_value());
    EXPECT_EQ(count_in_log("All copiers completed successfully after retry num_copiers=6"), 1) << log();
  } else {
    ASSERT_FALSE(status.has_value());
    EXPECT_NE(status.error().message().find("copiers were not synced: "), std::string::npos)
        << status.error().message();
    EXPECT_EQ(count_in_log("completed successfully"), 0) << log();
    EXPECT_EQ(count_in_log("ERROR Copiers not synced after cancel:\n  "), 1) << log();
  }
  c->Close();
}

TEST_F(Conductor_test, SpecificCopiersAreTrimmedMatchedExactlyAndQueuedOnce) {
  // The scope is set on both conf and the conductor so that the copiers added below take
  // incremental.
  conf.Load_scope = Load_Scope::LOAD_SCOPE_INCREMENTAL;
  auto c = make_conductor();
  c->Preferred_load_scope = conf.Load_scope;
  // Names are trimmed and matched exactly, with case kept and no prefixes: " gl_entry\t" matches,
  // but "GL_ENTRY" and "gl_entr" do not. Empty and unknown names are skipped. A duplicate is
  // queued once, in order of first appearance.
  c->Add_specific_copiers({" gl_entry\t", "gl_entry", "GL_ENTRY", "gl_entr", "", "gl_account", "nothing"});
  ASSERT_EQ(c->Copiers.size(), 2u);
  EXPECT_EQ(c->Copiers[0]->Pg_copier_get().Api_name, "gl_entry");
  EXPECT_EQ(c->Copiers[1]->Pg_copier_get().Api_name, "gl_account");
  for (auto& copier : c->Copiers)
    EXPECT_EQ(copier->Pg_copier_get().Preferred_load_scope, Load_Scope::LOAD_SCOPE_INCREMENTAL);
  EXPECT_EQ(count_in_log("Available copiers count="), 1) << log();
  EXPECT_EQ(count_in_log("Added"), 0) << log();
  c->Close();
}

// A name that the command line would refuse may still reach the conductor in its run
// configuration: a "sync_" one queues its set and syncs nothing, any other queues nothing.
TEST_F(Conductor_test, AnUnknownActionIsRefusedAfterItsSetIsQueued) {
  struct Case {
    std::string action;
    std::vector<std::string> copier_names;
    size_t queued;  // 0: none; SIZE_MAX: the registry's default set
  };
  const std::vector<Case> cases{
      {"sync_x", {}, SIZE_MAX},
      {"sync_x", {"gl_entry"}, 1},
      {"vlot", {}, 0},
      {"Profile", {"gl_entry"}, 0},
  };
  for (const Case& c : cases) {
    {
      std::lock_guard lock(log_mu);
      log_text.clear();
    }
    conf.Action = parse_action(c.action);
    conf.Copier_names = c.copier_names;
    auto conductor = make_conductor();
    (void)conductor->Perform_action(Context::background());
    if (c.queued == SIZE_MAX) {
      EXPECT_GT(conductor->Copiers.size(), 1u) << c.action;
      EXPECT_EQ(count_in_log("Added default copiers to the queue"), 1) << log();
    } else {
      EXPECT_EQ(conductor->Copiers.size(), c.queued) << c.action;
    }
    EXPECT_EQ(count_in_log("ERROR Invalid sync action action=" + c.action), 1) << log();
    EXPECT_EQ(count_in_log("Started sync"), 0) << log();
    EXPECT_EQ(count_in_log("Sync action ended with errors"), 0) << log();
    conductor->Close();
  }
  EXPECT_TRUE(server.api_requests().empty());
}

// A copier's own preferred scope is kept over the conductor's. A default copier added while the
// conductor's scope is unspecified stays unspecified.
TEST_F(Conductor_test, AddCopierKeepsAPreferredScopeAlreadySet) {
  auto c = make_conductor();
  c->Preferred_load_scope = Load_Scope::LOAD_SCOPE_FULL;
  auto preset = New_gl_entry_copier(c->Loader->Db);
  preset->Pg_copier_get().Preferred_load_scope = Load_Scope::LOAD_SCOPE_INCREMENTAL;
  c->Add_copier(std::move(preset));
  c->Preferred_load_scope = Load_Scope::LOAD_SCOPE_UNSPECIFIED;
  c->Add_copier(New_gl_entry_copier(c->Loader->Db));
  EXPECT_EQ(c->Copiers[0]->Pg_copier_get().Preferred_load_scope, Load_Scope::LOAD_SCOPE_INCREMENTAL);
  EXPECT_EQ(c->Copiers[1]->Pg_copier_get().Preferred_load_scope, Load_Scope::LOAD_SCOPE_UNSPECIFIED);
  c->Close();
}

// With the run context already cancelled, Sync_all_one_at_a_time returns the cancellation itself.
// Every copier is left without an error, so none of them was synced.
TEST_F(Conductor_test, OneAtATimeStopsWhenTheRunContextEnds) {
  auto c = make_conductor();
  for (int i = 1; i <= 3; ++i) c->Add_copier(table_named(*c, fmt::format("t{:02}", i)));
  c->Parent_load_id = 0;
  auto [ctx, cancel] = Context::with_cancel(Context::background());
  cancel();
  conf.Parent_load_id = 0;
  auto status = c->Sync_all_one_at_a_time(ctx);
  ASSERT_FALSE(status.has_value());
  EXPECT_EQ(status.error().message(), "context canceled");
  for (auto& copier : c->Copiers) EXPECT_TRUE(copier->Pg_copier_get().Errors.empty());
  c->Close();
}

}  // namespace
}  // namespace bc2pg
