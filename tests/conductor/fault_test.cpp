// Table syncs and the end of a run while the database misbehaves, through a loopback proxy
// between the loader and the test PostgreSQL that stalls (a frozen server), cuts (a server
// that went down) or holds back a reply. Each case checks that the work ends within a bound a
// hang would break, that every table load of the run is ended, that each failed table has
// exactly one ledger trace, and that no staged row is lost.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bc/gl_entry.hpp"
#include "conductor/conductor.hpp"
#include "conductor/conductor_fixture.hpp"
#include "platform/log.hpp"
#include "support/bc_test_server.hpp"
#include "support/fault_proxy.hpp"
#include "support/pg_cluster.hpp"
#include "support/pg_fixture.hpp"

namespace bc2pg {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::Bc_test_server;
using testing::conn_str_port;
using testing::entry_rows;
using testing::Fault_proxy;
using testing::Fresh_database;
using testing::Step;

// The program's waits are cut down so that each case waits them out quickly: the table's
// deadline, the pool's waits after a context ended (a cancel, a late reply) and the recorder's
// window. The holds and outages of the cases are scaled to them.
constexpr auto table_deadline = 2s;
constexpr auto ledger_window = 3s;
pg::Pool_settings quick_pool(std::chrono::milliseconds late_reply_wait = 1s) {
  pg::Pool_settings s;
  s.cancel_wait = 1s;
  s.late_reply_wait = late_reply_wait;
  s.reply_wait = 500ms;
  return s;
}

class Fault_test : public testing::Conductor_fixture {
 protected:
  void SetUp() override {
    Conductor_fixture::SetUp();
    conf.config.Single_process_timeout = table_deadline;
    conf.config.Max_concurrent = 2;
  }
  void TearDown() override {
    proxy.resume();
    if (faults.valid()) faults.wait();
    Conductor_fixture::TearDown();
  }

  // The conductor's loader goes through the proxy; its parent load is open.
  std::unique_ptr<Conductor> make_conductor(pg::Pool_settings pool = quick_pool()) {
    auto c = testing::new_test_conductor(server, proxy.conn_str(db.conn_str()), conf, pool);
    c->ledger_write_window = ledger_window;
    auto parent = c->Loader->New_parent_load(Context::background(), Load_Scope::LOAD_SCOPE_FULL);
    EXPECT_TRUE(parent.has_value());
    c->Parent_load_id = parent.value_or(0);
    return c;
  }

  std::unique_ptr<Pg_copier_interface> copier(const Conductor& c, const std::string& api_name = "gl_entry") {
    auto p = New_gl_entry_copier(c.Loader->Db);
    p->Pg_copier_get().Api_name = api_name;
    p->Pg_copier_get().Preferred_load_scope = Load_Scope::LOAD_SCOPE_FULL;
    return p;
  }

  // Runs `work`; when it is not done within `limit`, the proxy lets everything through again so
  // that the test fails instead of hanging.
  Clock::duration bounded(std::chrono::seconds limit, const std::function<void()>& work) {
    auto started = Clock::now();
    auto f = std::async(std::launch::async, work);
    if (f.wait_for(limit) != std::future_status::ready) {
      ADD_FAILURE() << "still running after " << limit.count() << " s\n" << log();
      proxy.resume();
    }
    f.wait();
    return Clock::now() - started;
  }

  void expect_complete_ledger(const std::string& name) {
    EXPECT_EQ(db.scalar("SELECT count(*) FROM etl.load WHERE ended_at IS NULL"), "0") << name << "\n"
                                                                                      << log();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM (SELECT sink_table_id FROM etl.load WHERE sink_table_id IS NOT "
                        "NULL GROUP BY sink_table_id HAVING count(*) > 1) t"),
              "0")
        << name;
  }

  Fresh_database db;
  Fault_proxy proxy{conn_str_port(db.conn_str())};
  std::future<void> faults;
};

// The table's deadline passes while the reply of a ledger or staging statement is on its way:
// a statement whose reply arrives is a statement that ran, so the sync holds the real table
// load and the recorder ends that one.
struct Held_reply_case {
  const char* name;
  const char* needle;  // the statement whose reply is held back
  const char* result;  // of the table's one load
  bool table_fails;
  const char* staged;
};
void PrintTo(const Held_reply_case& c, std::ostream* os) { *os << c.name; }

class Held_reply_test : public Fault_test, public ::testing::WithParamInterface<Held_reply_case> {};

TEST_P(Held_reply_test, LeavesOneEndedTableLoad) {
  const Held_reply_case& k = GetParam();
  server.set_rows("gl_entry", entry_rows(5));
  auto c = make_conductor(quick_pool(2s));
  auto t = copier(*c);
  // Sent before the deadline, the reply comes after it, and within the 2 s the pool still waits.
  proxy.hold_replies_after(k.needle, 2500ms);
  auto took = bounded(60s, [&] { c->Sync(Context::background(), *t); });
  EXPECT_TRUE(proxy.needle_seen()) << k.name;
  EXPECT_EQ(!t->Pg_copier_get().Errors.empty(), k.table_fails) << log();
  EXPECT_LT(took, 45s);
  c->Close();
  expect_complete_ledger(k.name);
  EXPECT_EQ(
      db.scalar("SELECT string_agg(execution_result, ',') FROM etl.load WHERE sink_table_id IS NOT NULL"),
      k.result)
      << log();
  EXPECT_EQ(db.scalar("SELECT count(*) FROM q.bc_gl_entry"), k.staged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Held_reply_test,
    ::testing::Values(Held_reply_case{"WhileTheTableLoadIsOpened", "load_began_earlier", "Failed", true, "0"},
                      Held_reply_case{"DuringTheCopy", "COPY ", "Failed", true, "0"},
                      Held_reply_case{"DuringTheLakeCall", "load_gl_entry", "Success", false, "5"}),
    [](const auto& info) { return std::string(info.param.name); });

// The database goes away while a table is under way and comes back: the table fails and its
// load is ended once the database is back, within the recorder's time.
struct Outage_case {
  const char* name;
  Fault_proxy::Fault fault;
  const char* needle;  // the statement that meets the fault, and which time it is sent
  int occurrence;
  std::chrono::milliseconds length;
  bool second_page_missing;  // the second page fails with 404, so the table fails before staging it
  // When set, the outage ends as the table's errors are logged, just before its failure is
  // recorded, and `length` only bounds it: the row-by-row fallback then meets the outage for
  // every row it tries however slowly it runs, and the record meets the database back.
  bool until_the_table_failed = false;
};
void PrintTo(const Outage_case& c, std::ostream* os) { *os << c.name; }

class Outage_test : public Fault_test, public ::testing::WithParamInterface<Outage_case> {};

TEST_P(Outage_test, EndsTheTableLoadOnceTheDatabaseIsBack) {
  const Outage_case& k = GetParam();
  server.set_rows("gl_entry", entry_rows(150));
  if (k.second_page_missing) server.script("gl_entry", {Step{}, Step::reply(404, R"({"error":"gone"})")});
  auto c = make_conductor();
  auto t = copier(*c);
  proxy.fault_when_sent(k.needle, k.occurrence, k.fault, k.length);
  if (k.until_the_table_failed)
    faults = std::async(std::launch::async, [this, &k] {
      auto until = Clock::now() + k.length;
      while (count_in_log("Error in sync gl_entry") == 0 && Clock::now() < until)
        std::this_thread::sleep_for(5ms);
      proxy.resume();
    });
  auto took = bounded(90s, [&] { c->Sync(Context::background(), *t); });
  EXPECT_TRUE(proxy.needle_seen()) << k.name;
  EXPECT_LT(took, 60s);
  EXPECT_FALSE(t->Pg_copier_get().Errors.empty());
  c->Close();
  expect_complete_ledger(k.name);
  EXPECT_EQ(
      db.scalar(
          "SELECT execution_result || '|' || rows_staged FROM etl.load WHERE sink_table_id IS NOT NULL"),
      "Failed|100")
      << log();
  EXPECT_EQ(db.scalar("SELECT count(*) FROM q.bc_gl_entry WHERE load_id = " +
                      std::to_string(t->Pg_copier_get().Load_id)),
            "100");
  EXPECT_EQ(count_in_log("Failed to record"), 0) << log();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Outage_test,
    // Each outage ends within the recorder's window; the frozen one outlasts the table's deadline
    // and the pool's waits after it. The second page has 50 rows.
    ::testing::Values(
        Outage_case{"DownForASecondAsTheTableFails", Fault_proxy::Fault::cut, "load_ended", 1, 1000ms, true},
        Outage_case{"DownBeforeAPageIsStagedUntilTheTableFailed", Fault_proxy::Fault::cut, "COPY ", 2,
                    20000ms, false, true},
        Outage_case{"FrozenPastTheTablesDeadline", Fault_proxy::Fault::stall, "COPY ", 2, 4000ms, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A table that fails before its first page: its failure record meets a connection that is lost
// as the record is written. Whether the write went through or not, the table has one record.
struct Lost_record_case {
  const char* name;
  Fault_proxy::Fault fault;
  const char* needle = "load_with_error";
};
void PrintTo(const Lost_record_case& c, std::ostream* os) { *os << c.name; }

class Lost_record_test : public Fault_test, public ::testing::WithParamInterface<Lost_record_case> {};

TEST_P(Lost_record_test, LeavesOneFailedTableLoad) {
  const Lost_record_case& k = GetParam();
  server.script("gl_entry", {Step::reply(404, R"({"error":"gone"})")});
  auto c = make_conductor();
  // Room for the settling of a write whose reply does not come, which waits out the pool's reply
  // and late-reply waits first.
  c->ledger_write_window = 10s;
  auto t = copier(*c);
  // A connection frozen or a reply held is so for longer than the case runs.
  bool long_fault =
      k.fault == Fault_proxy::Fault::freeze_connection || k.fault == Fault_proxy::Fault::hold_replies;
  proxy.fault_when_sent(k.needle, 1, k.fault, long_fault ? 60000ms : 1000ms);
  bounded(60s, [&] { c->Sync(Context::background(), *t); });
  EXPECT_TRUE(proxy.needle_seen()) << k.name;
  EXPECT_FALSE(t->Pg_copier_get().Errors.empty());
  c->Close();
  expect_complete_ledger(k.name);
  EXPECT_EQ(
      db.scalar("SELECT string_agg(execution_result, ',') FROM etl.load WHERE sink_table_id IS NOT NULL"),
      "Failed")
      << log();
  EXPECT_EQ(count_in_log("Failed to record"), 0) << log();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Lost_record_test,
    ::testing::Values(
        Lost_record_case{"ReplyLostAfterTheWriteCommitted", Fault_proxy::Fault::lose_reply_after_commit},
        Lost_record_case{"ConnectionCutAsTheWriteIsSent", Fault_proxy::Fault::cut},
        // A half-open connection: the commit never reaches the
        // server, whose session waits inside the transaction.
        Lost_record_case{"CommitNeverDelivered", Fault_proxy::Fault::freeze_connection, "COMMIT"},
        // The commit is made, and its reply never comes back.
        Lost_record_case{"CommitReplyNeverArrives", Fault_proxy::Fault::hold_replies, "COMMIT"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fault_test, AParentLoadEndsAfterAShortOutageAtTheEndOfTheRun) {
  auto c = make_conductor();
  int64_t parent = c->Parent_load_id;
  proxy.cut();
  faults = std::async(std::launch::async, [this] {
    std::this_thread::sleep_for(1s);  // the outage's length
    proxy.resume();
  });
  auto took = bounded(60s, [&] { c->Close(); });
  EXPECT_LT(took, 45s);
  EXPECT_EQ(db.scalar(fmt::format(
                "SELECT execution_result FROM etl.load WHERE load_id = {} AND ended_at IS NOT NULL", parent)),
            "Success")
      << log();
  EXPECT_EQ(count_in_log("Failed to end parent load"), 0) << log();
}

// A database frozen for the whole run: nothing can be recorded, but the run and its end come to
// a stop in bounded time and say what they could not write.
TEST_F(Fault_test, ARunOnAFrozenDatabaseEndsAndSaysWhatItCouldNotRecord) {
  server.set_rows("t01", entry_rows(5));
  server.set_rows("t02", entry_rows(5));
  auto c = make_conductor();
  int64_t parent = c->Parent_load_id;
  c->Add_copier(copier(*c, "t01"));
  c->Add_copier(copier(*c, "t02"));
  proxy.stall();
  auto took = bounded(240s, [&] {
    auto failed = c->Run_concurrent_with_cancel(Context::background());
    EXPECT_EQ(failed.size(), 2u);
    c->Close();
  });
  // The table's limit, the pool's waits, the recorder's window and the end's window.
  EXPECT_LT(took, 150s);
  EXPECT_EQ(count_in_log("ERROR Failed to record load error to DB"), 2) << log();
  std::string l = log();
  size_t end = l.find("ERROR Failed to end parent load error=");
  ASSERT_NE(end, std::string::npos) << l;
  EXPECT_NE(l.find(fmt::format(" parent_load_id={}\n", parent), end), std::string::npos) << l;
}

// A database with fewer connection slots than the run has workers: a worker whose connect the
// server refuses waits for a connection of the run to come back, so every table is staged.
TEST_F(Fault_test, MoreWorkersThanTheDatabaseHasSlotsStageEveryTable) {
  testing::Pg_cluster crowded(4);
  constexpr int tables = 8;
  conf.config.Max_concurrent = tables;
  conf.config.Single_process_timeout = 60s;
  auto c = testing::new_test_conductor(server, crowded.conn_str(), conf);
  ASSERT_NE(c, nullptr);
  for (int i = 1; i <= tables; ++i) {
    std::string name = fmt::format("t{:02}", i);
    server.set_rows(name, entry_rows(400));
    c->Add_copier(copier(*c, name));
  }
  std::vector<Pg_copier_interface*> failed;
  bounded(60s, [&] { failed = c->Run_concurrent_with_cancel(Context::background()); });
  EXPECT_TRUE(failed.empty()) << log();
  c->Close();
  EXPECT_EQ(crowded.scalar("SELECT count(*) FROM etl.load WHERE execution_result = 'Success' AND "
                           "rows_staged = 400 AND ended_at IS NOT NULL"),
            std::to_string(tables))
      << log();
  EXPECT_EQ(crowded.scalar("SELECT count(*) FROM etl.load"), std::to_string(tables));
  EXPECT_EQ(crowded.scalar("SELECT count(*) FROM (SELECT load_id FROM q.bc_gl_entry GROUP BY load_id "
                           "HAVING count(*) = 400 AND count(DISTINCT entry_no) = 400) t"),
            std::to_string(tables));
  EXPECT_EQ(crowded.scalar("SELECT count(*) FROM q.bc_gl_entry"), std::to_string(tables * 400));
}

// The server crashes as the failure record's commit is on its way, and is back at once: its
// last transactions never reached its disk, so it counts their ids again and calls the record's
// one "in the future". That record never committed, and is written again.
TEST_F(Fault_test, AFailureRecordWhoseCommitMetACrashIsWrittenAgain) {
  testing::Pg_cluster own(20, testing::Pg_cluster::Server::own);
  Fault_proxy own_proxy(conn_str_port(own.conn_str()));
  server.script("gl_entry", {Step::reply(404, R"({"error":"gone"})")});
  // Commits wait for the disk, as on a production server: what committed survives the crash.
  auto c = testing::new_test_conductor(
      server, own_proxy.conn_str(own.conn_str()) + " options='-c synchronous_commit=on'", conf, quick_pool());
  ASSERT_NE(c, nullptr);
  c->ledger_write_window = 30s;
  auto parent = c->Loader->New_parent_load(Context::background(), Load_Scope::LOAD_SCOPE_FULL);
  ASSERT_TRUE(parent.has_value()) << parent.error().message();
  c->Parent_load_id = *parent;
  auto t = copier(*c);
  // The commit is not passed on; while the proxy drops every connection, the server goes down.
  own_proxy.fault_when_sent("COMMIT", 1, Fault_proxy::Fault::cut, 3000ms);
  faults = std::async(std::launch::async, [&] {
    for (int i = 0; i < 3000 && !own_proxy.needle_seen(); ++i) std::this_thread::sleep_for(10ms);
    if (own_proxy.needle_seen()) own.restart_as_after_a_crash();
  });
  bounded(90s, [&] { c->Sync(Context::background(), *t); });
  faults.wait();
  EXPECT_TRUE(own_proxy.needle_seen());
  c->Close();
  EXPECT_EQ(own.scalar("SELECT string_agg(execution_result, ',') FROM etl.load WHERE sink_table_id IS NOT "
                       "NULL"),
            "Failed")
      << log();
  EXPECT_EQ(count_in_log("Failed to record"), 0) << log();
  EXPECT_EQ(count_in_log("Failed to end parent load"), 0) << log();
}

// A run that starts while the database has no slot free for it waits for one, says so once, and
// syncs every table once a slot is freed.
TEST_F(Fault_test, ARunThatStartsWhileTheDatabaseIsCrowdedWaitsForASlot) {
  std::string role = "crowded_" + db.name();
  db.exec("CREATE ROLE " + role + " LOGIN CONNECTION LIMIT 1");
  db.exec("GRANT USAGE ON SCHEMA etl, q, bc TO " + role + "; GRANT ALL ON ALL TABLES IN SCHEMA etl, q TO " +
          role + "; GRANT ALL ON ALL SEQUENCES IN SCHEMA etl, q TO " + role +
          "; GRANT EXECUTE ON ALL ROUTINES IN SCHEMA etl, bc TO " + role);
  std::string conn_str = db.conn_str() + " user=" + role;
  PGconn* other = PQconnectdb(conn_str.c_str());
  ASSERT_EQ(PQstatus(other), CONNECTION_OK) << PQerrorMessage(other);
  server.set_rows("t01", entry_rows(5));
  server.set_rows("t02", entry_rows(7));
  pg::Pool_settings pool = quick_pool();
  pool.slot_wait = 60s;
  conf.config.Max_concurrent = 2;
  auto c = testing::new_test_conductor(server, conn_str, conf, pool);
  ASSERT_NE(c, nullptr);
  c->Add_copier(copier(*c, "t01"));
  c->Add_copier(copier(*c, "t02"));
  Status run;
  auto running = std::async(std::launch::async, [&] { run = c->Run_sync_concurrent(Context::background()); });
  bool waiting = false;
  for (int i = 0; i < 1500 && !waiting; ++i) {
    waiting = count_in_log("WARN The database has no connection slot free; waiting for one") > 0;
    if (!waiting) std::this_thread::sleep_for(20ms);
  }
  EXPECT_TRUE(waiting) << log();
  PQfinish(other);
  bounded(60s, [&] { running.wait(); });
  EXPECT_TRUE(run.has_value()) << log();
  c->Close();
  EXPECT_EQ(count_in_log("WARN The database has no connection slot free; waiting for one"), 1) << log();
  EXPECT_EQ(db.scalar("SELECT count(*) FROM etl.load WHERE sink_table_id IS NOT NULL AND execution_result = "
                      "'Success'"),
            "2")
      << log();
  EXPECT_EQ(db.scalar("SELECT count(*) FROM etl.load WHERE sink_table_id IS NULL AND ended_at IS NOT NULL"),
            "1")
      << log();
  EXPECT_EQ(db.scalar("SELECT count(*) FROM q.bc_gl_entry"), "12");
  db.exec("DROP OWNED BY " + role + "; DROP ROLE " + role);
}

// The program's log read through a pipe whose reader has gone: no line can be written, and the
// run goes on to its end all the same, every table synced and the parent load ended.
TEST_F(Fault_test, ALogPipeWithoutAReaderNeitherEndsNorStopsTheRun) {
  using testing::E2e_settings;
  server.set_rows("gl_entry", entry_rows(5));
  server.set_rows("gl_account", {R"({"system_id":"acc-1","no":"1","name":"Account 1"})",
                                 R"({"system_id":"acc-2","no":"2","name":"Account 2"})"});
  testing::Work_dir dir;
  E2e_settings settings;
  settings.pg_conn_str = db.conn_str();
  dir.write_plain_env(testing::plain_env_keys(settings, server.options()));
  std::map<std::string, std::string> env{
      {"USER_KEY", testing::test_user_key}, {"BC_API_URL", server.url()}, {"MS_AUTHORITY_URL", server.url()}};
  auto vlot = testing::run_process(dir.path(), BC2PG_BINARY, {"-action", "vlot", "-env", "test"}, env);
  ASSERT_EQ(vlot.status, 0) << vlot.log;
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ::close(fds[0]);  // the reader is gone before the first line
  auto run = testing::run_process(
      dir.path(), BC2PG_BINARY,
      {"-action", "sync_concurrent", "-env", "test", "-copiers", "gl_entry,gl_account"}, env, fds[1]);
  ::close(fds[1]);
  EXPECT_EQ(run.signal, 0) << "ended by signal " << run.signal;
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM etl.load WHERE sink_table_id IS NOT NULL AND execution_result = "
                      "'Success'"),
            "2");
  EXPECT_EQ(db.scalar("SELECT count(*) FROM etl.load WHERE sink_table_id IS NULL AND ended_at IS NOT NULL"),
            "1");
  EXPECT_EQ(db.scalar("SELECT count(*) FROM q.bc_gl_entry"), "5");
  EXPECT_EQ(db.scalar("SELECT count(*) FROM q.bc_gl_account"), "2");
}

}  // namespace
}  // namespace bc2pg
