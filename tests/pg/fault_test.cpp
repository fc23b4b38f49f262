// The connection pool when the database or the network misbehaves, through a loopback proxy
// that stalls, cuts or holds back replies: every wait ends, a reply that came after the deadline
// is the statement's outcome, connection failures are told apart from the server's errors, and
// server notices go to the log.
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <thread>

#include "pg/pg.hpp"
#include "pg/retry.hpp"
#include "platform/context.hpp"
#include "platform/log.hpp"
#include "support/fault_proxy.hpp"
#include "support/net.hpp"
#include "support/pg_fixture.hpp"
#include "support/startup_refusals.hpp"

namespace bc2pg {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::conn_str_port;
using testing::Fault_proxy;
using testing::Fresh_database;
using testing::Staging_tables;

// The pool's waits after a context ended, cut down so that the cases wait them out quickly; the
// holds below are scaled to them.
constexpr auto cancel_wait = 1s;
constexpr auto late_reply_wait = 2s;

pg::Pool_ptr make_pool(const std::string& conn_str, pg::Pool_settings settings = {}) {
  settings.min_connections = 0;  // only the statements open connections
  settings.cancel_wait = cancel_wait;
  settings.late_reply_wait = late_reply_wait;
  auto pool = pg::Pool::create(Context::background(), conn_str, settings);
  EXPECT_TRUE(pool.has_value()) << pool.error().message();
  return pool ? *pool : nullptr;
}

// Runs `work` on a thread of its own and waits at most `limit` for it; when it is not done by
// then, `unblock` frees it (so a failing test ends instead of hanging) and the test fails.
template <class Work>
auto within(std::chrono::seconds limit, Work work, const std::function<void()>& unblock) {
  auto started = Clock::now();
  auto f = std::async(std::launch::async, work);
  bool in_time = f.wait_for(limit) == std::future_status::ready;
  if (!in_time) unblock();
  EXPECT_TRUE(in_time) << "still waiting after " << limit.count() << " s";
  auto r = f.get();
  return std::pair{std::move(r), Clock::now() - started};
}

struct Database_with_proxy {
  Fresh_database db{Staging_tables::left_out};
  Fault_proxy proxy{conn_str_port(db.conn_str())};
  std::string conn() const { return proxy.conn_str(db.conn_str()); }
};

TEST(Pool_faults, EveryWaitOnAFrozenServerEnds) {
  struct Case {
    const char* name;
    bool copy;  // a COPY rather than a plain statement
  } cases[] = {{"statement", false}, {"copy", true}};
  for (const Case& k : cases) {
    Database_with_proxy d;
    d.db.exec("CREATE TABLE public.f (v text)");
    auto pool = make_pool(d.conn());
    ASSERT_TRUE(pool->exec(Context::background(), "SELECT 1").has_value()) << k.name;
    d.proxy.stall();
    auto [r, took] = within(
        60s,
        [&]() -> Status {
          auto [ctx, cancel] = Context::with_timeout(Context::background(), 1s);
          std::vector<std::string> columns{"v"};
          if (k.copy) {
            auto c = pool->copy_from(ctx, "public", "f", columns, "a\nb\n");
            return c ? Status() : Status(std::unexpected(c.error()));
          }
          auto q = pool->exec(ctx, "SELECT 1");
          return q ? Status() : Status(std::unexpected(q.error()));
        },
        [&] { d.proxy.resume(); });
    ASSERT_FALSE(r.has_value()) << k.name;
    EXPECT_EQ(r.error().message(), "context deadline exceeded") << k.name;
    EXPECT_FALSE(pg::is_connection_failure(r.error())) << k.name;
    // Nobody waits for the frozen server's answer to the cancel request for long.
    EXPECT_LT(took, 30s) << k.name;
    d.proxy.resume();
    pool->close();
  }
}

TEST(Pool_faults, AConnectToAServerThatNeverAnswersHasALimit) {
  struct Case {
    const char* name;
    std::string extra;  // added to the connection string
    std::chrono::seconds pool_default;
  } cases[] = {{"the pool's default", "", 2s}, {"the connection string's own", " connect_timeout=2", 600s}};
  for (const Case& k : cases) {
    Database_with_proxy d;
    d.proxy.stall();
    pg::Pool_settings settings;
    settings.connect_timeout = k.pool_default;
    auto pool = make_pool(d.conn() + k.extra, settings);
    auto [r, took] = within(
        60s, [&] { return pool->exec(Context::background(), "SELECT 1"); }, [&] { d.proxy.cut(); });
    ASSERT_FALSE(r.has_value()) << k.name;
    EXPECT_EQ(r.error().message(), "timeout expired connecting to the database") << k.name;
    EXPECT_TRUE(pg::is_connection_failure(r.error())) << k.name;
    EXPECT_LT(took, 30s) << k.name;
    d.proxy.resume();
    pool->close();
  }
}

TEST(Pool_faults, AReplyThatArrivesAfterTheDeadlineIsTheStatementsOutcome) {
  struct Case {
    const char* name;
    std::chrono::milliseconds hold;  // the reply is held back this long; the deadline is 1 s
    bool succeeds;
  } cases[] = {{"reply within the wait after the deadline", 2000ms, true},
               {"reply long after the deadline", 60000ms, false}};
  for (const Case& k : cases) {
    Database_with_proxy d;
    d.db.exec("CREATE TABLE public.f (v int)");
    auto pool = make_pool(d.conn());
    ASSERT_TRUE(pool->exec(Context::background(), "SELECT 1").has_value());
    d.proxy.hold_replies_after("fault_mark", k.hold);
    auto [r, took] = within(
        60s,
        [&] {
          auto [ctx, cancel] = Context::with_timeout(Context::background(), 1s);
          return pool->exec(ctx, "INSERT INTO public.f VALUES (1) RETURNING 'fault_mark'");
        },
        [&] { d.proxy.cut(); });
    EXPECT_TRUE(d.proxy.needle_seen()) << k.name;
    // The server ran the statement either way; only a reply in time tells the caller so.
    EXPECT_EQ(d.db.scalar("SELECT count(*) FROM public.f"), "1") << k.name;
    if (k.succeeds) {
      ASSERT_TRUE(r.has_value()) << k.name << ": " << r.error().message();
      ASSERT_EQ(r->rows.size(), 1u);
      EXPECT_EQ(r->rows[0][0], "fault_mark");
    } else {
      ASSERT_FALSE(r.has_value()) << k.name;
      EXPECT_EQ(r.error().message(), "context deadline exceeded") << k.name;
      EXPECT_LT(took, 30s) << k.name;
    }
    d.proxy.resume();
    pool->close();
  }
}

TEST(Pool_faults, AWriteMadeOnceTellsWhetherItCommittedWhenItsReplyIsLost) {
  struct Case {
    const char* name;
    const char* needle;  // the text whose sending sets the fault off
    Fault_proxy::Fault fault;
    bool succeeds;           // the caller gets the statement's result
    const char* rows_after;  // in the table
  } cases[] = {
      {"reply lost after the commit", "fault_mark", Fault_proxy::Fault::lose_reply_after_commit, true, "1"},
      {"connection cut as the write is sent", "fault_mark", Fault_proxy::Fault::cut, false, "0"},
      // The server never gets the commit, and says the transaction was aborted once it is back.
      {"connection cut as the commit is sent", "COMMIT", Fault_proxy::Fault::cut, false, "0"}};
  for (const Case& k : cases) {
    Database_with_proxy d;
    d.db.exec("CREATE TABLE public.f (v int)");
    auto pool = make_pool(d.conn());
    d.proxy.fault_when_sent(k.needle, 1, k.fault, 500ms);
    auto r = pool->exec_once(Context::background(), "INSERT INTO public.f VALUES (1) RETURNING 'fault_mark'");
    EXPECT_TRUE(d.proxy.needle_seen()) << k.name;
    EXPECT_EQ(d.db.scalar("SELECT count(*) FROM public.f"), k.rows_after) << k.name;
    if (k.succeeds) {
      ASSERT_TRUE(r.has_value()) << k.name << ": " << r.error().message();
      ASSERT_EQ(r->rows.size(), 1u);
      EXPECT_EQ(r->rows[0][0], "fault_mark");
    } else {
      ASSERT_FALSE(r.has_value()) << k.name;
      // Nothing committed, so the caller may write again.
      EXPECT_TRUE(pg::is_connection_failure(r.error())) << k.name << ": " << r.error().message();
    }
    d.proxy.resume();
    pool->close();
  }
}

TEST(Pool_faults, ConnectionFailuresAreToldApartFromTheServersErrors) {
  Database_with_proxy d;
  auto pool = make_pool(d.conn());
  ASSERT_TRUE(pool->exec(Context::background(), "SELECT 1").has_value());

  auto syntax = pool->exec(Context::background(), "SELEC 1");
  ASSERT_FALSE(syntax.has_value());
  EXPECT_FALSE(pg::is_connection_failure(syntax.error())) << syntax.error().message();

  auto [ended, cancel] = Context::with_cancel(Context::background());
  cancel();
  auto cancelled = pool->exec(ended, "SELECT 1");
  ASSERT_FALSE(cancelled.has_value());
  EXPECT_FALSE(pg::is_connection_failure(cancelled.error()));

  auto terminated = pool->exec(Context::background(), "SELECT pg_terminate_backend(pg_backend_pid())");
  ASSERT_FALSE(terminated.has_value());
  EXPECT_TRUE(pg::is_connection_failure(terminated.error())) << terminated.error().message();

  // Cut while a statement runs, then refused while the cut lasts.
  auto running = std::async(std::launch::async,
                            [&] { return pool->exec(Context::background(), "SELECT pg_sleep(30)"); });
  bool sleeping = false;
  for (int i = 0; i < 500 && !sleeping; ++i) {
    sleeping = d.db.scalar(
                   "SELECT count(*) FROM pg_stat_activity WHERE query = 'SELECT pg_sleep(30)' AND "
                   "state = 'active'") == "1";
    if (!sleeping) std::this_thread::sleep_for(20ms);
  }
  ASSERT_TRUE(sleeping);
  d.proxy.cut();
  auto lost = running.get();
  ASSERT_FALSE(lost.has_value());
  EXPECT_TRUE(pg::is_connection_failure(lost.error())) << lost.error().message();
  auto refused = pool->exec(Context::background(), "SELECT 1");
  ASSERT_FALSE(refused.has_value());
  EXPECT_TRUE(pg::is_connection_failure(refused.error())) << refused.error().message();
  d.proxy.resume();
  EXPECT_TRUE(pool->exec(Context::background(), "SELECT 1").has_value());

  std::string nobody = "host=127.0.0.1 port=" + std::to_string(testing::closed_port()) + " user=x dbname=y";
  auto unreachable = make_pool(nobody)->exec(Context::background(), "SELECT 1");
  ASSERT_FALSE(unreachable.has_value());
  EXPECT_TRUE(pg::is_connection_failure(unreachable.error()));
  pool->close();
}

// A failed connect is judged by the code of the server's report, whatever language the server
// writes in, or by libpq's own words where no server answered: only a refusal of what the
// connection string asks for fails a write at once; anything else is waited out. The message keeps
// the form the log and the ledger always showed: no code, no source location.
TEST(Pool_faults, AFailedConnectIsJudgedByItsCode) {
  Database_with_proxy d;
  for (const auto& c : testing::startup_refusals()) {
    SCOPED_TRACE(c.name);
    // One refusal, then the server itself: a write that waits gets through on its next try.
    d.proxy.refuse_connects(1, c.reply);
    auto pool = make_pool(d.conn() + c.conn_tail);
    auto [ctx, release] = Context::with_timeout(Context::background(), 20s);
    int tries = 0;
    std::optional<Error> first;
    auto r = retry_on_connection_failure(ctx, [&] {
      ++tries;
      auto one = pool->exec(ctx, "SELECT 1");
      if (!one && !first) first = one.error();
      return one;
    });
    release();
    using Outcome = testing::Startup_refusal::Outcome;
    switch (c.outcome) {
      case Outcome::waited_out:
        ASSERT_TRUE(first.has_value());
        EXPECT_TRUE(pg::is_connection_failure(*first)) << first->message();
        EXPECT_TRUE(first->message().ends_with("failed: " + c.text)) << first->message();
        EXPECT_TRUE(r.has_value());
        EXPECT_EQ(tries, 2);
        break;
      case Outcome::slots_waited_for:
        EXPECT_TRUE(r.has_value()) << r.error().message();
        EXPECT_EQ(tries, 1);
        break;
      case Outcome::refused:
        ASSERT_FALSE(r.has_value());
        EXPECT_FALSE(pg::is_connection_failure(r.error())) << r.error().message();
        EXPECT_TRUE(r.error().message().ends_with("failed: " + c.text)) << r.error().message();
        EXPECT_EQ(tries, 1);
        break;
    }
    pool->close();
    d.proxy.refuse_connects(0, "");
  }
}

TEST(Pool_faults, ServerNoticesGoToTheLogOneEntryEach) {
  Fresh_database db(Staging_tables::left_out);
  std::mutex mu;
  std::string lines;
  log::set_sink_for_tests([&](std::string_view line) {
    std::lock_guard lock(mu);
    lines += line;
  });
  auto pool = make_pool(db.conn_str());
  auto r = pool->exec(Context::background(),
                      "DO $$ BEGIN RAISE NOTICE 'first %', 1; RAISE WARNING 'second\nline'; END $$");
  pool->close();
  log::set_sink_for_tests(nullptr);
  ASSERT_TRUE(r.has_value()) << r.error().message();
  std::lock_guard lock(mu);
  EXPECT_NE(lines.find("INFO Database notice severity=NOTICE message=\"first 1\"\n"), std::string::npos)
      << lines;
  EXPECT_NE(lines.find("INFO Database notice severity=WARNING message=\"second line\"\n"), std::string::npos)
      << lines;
}

}  // namespace
}  // namespace bc2pg
