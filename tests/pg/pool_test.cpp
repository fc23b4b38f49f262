// The connection pool against a real PostgreSQL: parameters and NULLs, COPY text, server error
// fields, contexts that end while a statement runs or waits, pool limits and unreachable servers.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "page/copy_text.hpp"
#include "pg/pg.hpp"
#include "pg/retry.hpp"
#include "platform/context.hpp"
#include "platform/log.hpp"
#include "support/net.hpp"
#include "support/pg_fixture.hpp"

namespace bc2pg {
namespace {

using namespace std::chrono_literals;
using testing::closed_port;
using testing::Fresh_database;
using testing::Staging_tables;

// Unlike the fault tests' helper, this passes the settings through unchanged, so the pool keeps
// its defaults, including the background connections that KeepsTwoConnectionsOpenInTheBackground
// counts. A failed create is recorded as a non-fatal test failure and gives nullptr.
pg::Pool_ptr make_pool(const std::string& conn_str, pg::Pool_settings settings = {}) {
  auto pool = pg::Pool::create(Context::background(), conn_str, settings);
  EXPECT_TRUE(pool.has_value()) << pool.error().message();
  return pool ? *pool : nullptr;
}

// Polls `probe` until it holds or about 10 seconds pass (for effects the server shows late).
template <class F>
bool eventually(F probe) {
  // 500 tries with a 20 ms pause after each failed probe come to 10 s, plus whatever time the
  // probes themselves take.
  for (int i = 0; i < 500; ++i) {
    if (probe()) return true;
    std::this_thread::sleep_for(20ms);
  }
  // Returning false instead of waiting longer lets the caller's EXPECT or ASSERT fail, so the test
  // ends instead of hanging.
  return false;
}

TEST(Pool, SendsTextParametersAndNulls) {
  Fresh_database db(Staging_tables::left_out);
  auto pool = make_pool(db.conn_str());
  // Each case is one statement, its text parameters, the single row it must return and its command
  // tag. The timestamp comes back in UTC and the 1500000-microsecond interval as 00:00:01.5,
  // because the pool's sessions run with the DateStyle, TimeZone and client_encoding that the last
  // case reads back.
  struct Case {
    std::string sql;
    std::vector<pg::Param> params;
    std::vector<std::optional<std::string>> row;
    std::string tag;
  } cases[] = {
      {"SELECT $1::text, $2::bigint", {std::string("a'b"), std::nullopt}, {"a'b", std::nullopt}, "SELECT 1"},
      {"SELECT $1::int + 1", {std::string("41")}, {"42"}, "SELECT 1"},
      {"SELECT NULL::text, ''::text", {}, {std::nullopt, ""}, "SELECT 1"},
      {"SELECT $1::timestamptz",
       {std::string("2024-05-01T10:20:30.123456+02:00")},
       {"2024-05-01 08:20:30.123456+00"},
       "SELECT 1"},
      {"SELECT $1::interval", {std::string("1500000 microseconds")}, {"00:00:01.5"}, "SELECT 1"},
      {"SELECT current_setting('DateStyle'), current_setting('TimeZone'), current_setting('client_encoding')",
       {},
       {"ISO, MDY", "UTC", "UTF8"},
       "SELECT 1"},
  };
  for (const auto& c : cases) {
    auto r = pool->exec(Context::background(), c.sql, c.params);
    ASSERT_TRUE(r.has_value()) << c.sql << ": " << r.error().message();
    ASSERT_EQ(r->rows.size(), 1u) << c.sql;
    // Rows are vectors of optionals, so a NULL (nullopt) never compares equal to the empty string
    // that the third case also returns.
    EXPECT_EQ(r->rows[0], c.row) << c.sql;
    // For a SELECT the tag carries the number of rows returned, 1 in every case.
    EXPECT_EQ(r->command_tag, c.tag) << c.sql;
  }
  auto create = pool->exec(Context::background(), "CREATE TABLE t (v text)");
  ASSERT_TRUE(create.has_value()) << create.error().message();
  EXPECT_EQ(create->command_tag, "CREATE TABLE");
  // One parameter referenced twice as $1 is sent once. The tag "INSERT 0 2" is the INSERT tag's
  // OID field, 0, followed by the 2 rows inserted.
  std::vector<pg::Param> two = {std::string("x")};
  auto ins = pool->exec(Context::background(), "INSERT INTO t VALUES ($1), ($1)", two);
  ASSERT_TRUE(ins.has_value());
  EXPECT_EQ(ins->command_tag, "INSERT 0 2");
}

TEST(Pool, ServerErrorsKeepEveryField) {
  Fresh_database db(Staging_tables::left_out);
  // Schema q is used here without being created, so the fixture is relied on to provide it.
  db.exec(
      "CREATE TABLE q.bc_x (id int PRIMARY KEY, name text NOT NULL, CONSTRAINT name_short CHECK "
      "(length(name) < 5))");
  db.exec("INSERT INTO q.bc_x VALUES (1, 'a')");
  auto pool = make_pool(db.conn_str());
  // The message is expected as severity, text and then the SQLSTATE in parentheses. The other
  // fields must match the server's report, empty where the server sent none.
  struct Case {
    std::string sql;
    std::string text;
    std::string code;
    std::string schema, table, column, constraint;
    bool has_position;
    bool has_detail;
  } cases[] = {
      {"SELECT * FROM no_such_table", "ERROR: relation \"no_such_table\" does not exist (SQLSTATE 42P01)",
       "42P01", "", "", "", "", true, false},
      {"INSERT INTO q.bc_x VALUES (2, NULL)",
       "ERROR: null value in column \"name\" of relation \"bc_x\" violates not-null constraint (SQLSTATE "
       "23502)",
       "23502", "q", "bc_x", "name", "", false, true},
      {"INSERT INTO q.bc_x VALUES (1, 'b')",
       "ERROR: duplicate key value violates unique constraint \"bc_x_pkey\" (SQLSTATE 23505)", "23505", "q",
       "bc_x", "", "bc_x_pkey", false, true},
      {"INSERT INTO q.bc_x VALUES (3, 'toolong')",
       "ERROR: new row for relation \"bc_x\" violates check constraint \"name_short\" (SQLSTATE 23514)",
       "23514", "q", "bc_x", "", "name_short", false, true},
  };
  for (const auto& c : cases) {
    auto r = pool->exec(Context::background(), c.sql);
    ASSERT_FALSE(r.has_value()) << c.sql;
    EXPECT_EQ(r.error().message(), c.text);
    const Pg_error_report* p = r.error().pg_report();
    ASSERT_NE(p, nullptr) << c.sql;
    EXPECT_EQ(p->severity, "ERROR");
    // Both the localized and the unlocalized severity are expected to read ERROR.
    EXPECT_EQ(p->severity_unlocalized, "ERROR");
    EXPECT_EQ(p->code, c.code);
    EXPECT_EQ(p->schema_name, c.schema);
    EXPECT_EQ(p->table_name, c.table);
    EXPECT_EQ(p->column_name, c.column);
    EXPECT_EQ(p->constraint_name, c.constraint);
    // Only the missing-table case has a position, because that error points into the statement
    // text. The constraint violations carry detail plus schema, table, column or constraint names
    // instead.
    EXPECT_EQ(p->position != 0, c.has_position) << c.sql;
    EXPECT_EQ(!p->detail.empty(), c.has_detail) << c.sql;
    // The server's source file, line and routine are expected on every report, whatever the error.
    EXPECT_FALSE(p->file.empty());
    EXPECT_GT(p->line, 0);
    EXPECT_FALSE(p->routine.empty());
  }
  // Hint, where, internal query and position come from a PL/pgSQL error.
  auto r = pool->exec(Context::background(), "DO $$ BEGIN PERFORM 1 FROM nowhere_at_all; END $$");
  ASSERT_FALSE(r.has_value());
  ASSERT_NE(r.error().pg_report(), nullptr);
  // The internal query is the statement that PL/pgSQL ran on the caller's behalf, and the internal
  // position points into that text rather than into the DO block.
  EXPECT_EQ(r.error().pg_report()->internal_query, "SELECT 1 FROM nowhere_at_all");
  EXPECT_GT(r.error().pg_report()->internal_position, 0);
  EXPECT_NE(r.error().pg_report()->where.find("PL/pgSQL"), std::string::npos);
  // A call to an unknown function makes the server attach a hint, which fills the one field the
  // earlier cases leave empty.
  auto h = pool->exec(Context::background(), "SELECT lengthh('x')");
  ASSERT_FALSE(h.has_value());
  ASSERT_NE(h.error().pg_report(), nullptr);
  EXPECT_FALSE(h.error().pg_report()->hint.empty());
  // The pool stays usable after server errors.
  auto ok = pool->exec(Context::background(), "SELECT 1");
  // Six failed statements in a row must not leave the pool's connections unusable.
  ASSERT_TRUE(ok.has_value()) << ok.error().message();
}

// The values cover what COPY text treats specially: tab, line feed, carriage return, backslash
// sequences, the end-of-data marker, a lone backslash, non-ASCII, empty, NULL and a value of
// 500001 bytes.
TEST(Pool, CopyStoresTextUnchanged) {
  Fresh_database db(Staging_tables::left_out);
  db.exec("CREATE TABLE q.bc_copy (id int, v text, b bytea, load_id bigint)");
  auto pool = make_pool(db.conn_str());
  std::vector<std::optional<std::string>> values = {
      "plain",
      "tab\there",
      "line\nfeed",
      "carriage\rreturn\r\n",
      "back\\slash \\N \\t \\\\",
      "\\.",
      "\\",
      "quotes \"double\" 'single'",
      "non-ASCII: é ß 中文 😀 \u2028",
      "",
      std::nullopt,
      std::string(200000, 'x') + "\t" + std::string(300000, 'y'),
  };
  std::string text;
  // Each row reads id, tab, the escaped value (or \N for NULL), then the bytea and the load id.
  for (size_t i = 0; i < values.size(); ++i) {
    text += std::to_string(i) + '\t';
    if (values[i])
      append_copy_text(text, *values[i]);
    else
      text += "\\N";
    // The C++ literal yields \\x00ff10 in the COPY text. COPY's unescape turns that into \x00ff10,
    // which bytea hex input reads as the three bytes 00 ff 10.
    text += "\t\\\\x00ff10\t77\n";
  }
  std::vector<std::string> columns = {"id", "v", "b", "load_id"};
  auto n = pool->copy_from(Context::background(), "q", "bc_copy", columns, text);
  ASSERT_TRUE(n.has_value()) << n.error().message();
  // copy_from returns the number of rows the server reports it copied, 12 here.
  EXPECT_EQ(*n, static_cast<int64_t>(values.size()));
  auto rows = db.query("SELECT id, v, encode(b, 'hex'), load_id FROM q.bc_copy ORDER BY id");
  ASSERT_EQ(rows.size(), values.size());
  for (size_t i = 0; i < values.size(); ++i) {
    // Comparing optionals checks that NULL stayed NULL and the empty string stayed empty, besides
    // every escaped character coming back exactly as it was.
    EXPECT_EQ(rows[i][1], values[i]) << "row " << i;
    EXPECT_EQ(rows[i][2], "00ff10");
    EXPECT_EQ(rows[i][3], "77");
  }
}

// The schema, table and column names are given to copy_from as written, and it must quote them
// itself. Odd"Schema is spelled "Odd""Schema" in SQL.
TEST(Pool, CopyQuotesIdentifiersAndReportsFailures) {
  Fresh_database db(Staging_tables::left_out);
  db.exec("CREATE SCHEMA \"Odd\"\"Schema\"");
  db.exec("CREATE TABLE \"Odd\"\"Schema\".\"Mixed Case\" (\"col \"\"a\"\"\" int, \"Order\" text)");
  auto pool = make_pool(db.conn_str());
  std::vector<std::string> columns = {"col \"a\"", "Order"};
  auto n = pool->copy_from(Context::background(), "Odd\"Schema", "Mixed Case", columns, "1\tx\n2\ty\n");
  ASSERT_TRUE(n.has_value()) << n.error().message();
  EXPECT_EQ(*n, 2);
  EXPECT_EQ(db.scalar("SELECT string_agg(\"Order\", ',' ORDER BY 1) FROM \"Odd\"\"Schema\".\"Mixed Case\""),
            "x,y");

  // A row the server rejects fails the whole COPY with the server's report; nothing is stored.
  auto bad =
      pool->copy_from(Context::background(), "Odd\"Schema", "Mixed Case", columns, "3\tz\nnot a number\tw\n");
  // The second row's id is not an integer (22P02), and the whole COPY fails. The count stays at 2,
  // so row 3 from the same batch was not stored either.
  ASSERT_FALSE(bad.has_value());
  ASSERT_NE(bad.error().pg_report(), nullptr);
  EXPECT_EQ(bad.error().pg_report()->code, "22P02");
  EXPECT_EQ(db.scalar("SELECT count(*) FROM \"Odd\"\"Schema\".\"Mixed Case\""), "2");
  auto missing = pool->copy_from(Context::background(), "q", "bc_missing", columns, "1\tx\n");
  ASSERT_FALSE(missing.has_value());
  // The missing relation is named schema-qualified in the server's message.
  EXPECT_EQ(missing.error().message(), "ERROR: relation \"q.bc_missing\" does not exist (SQLSTATE 42P01)");
  auto empty_name = pool->copy_from(Context::background(), "q", "", columns, "1\tx\n");
  // Only failure is checked for an empty table name, not its message.
  EXPECT_FALSE(empty_name.has_value());
  // An empty COPY copies nothing and succeeds.
  auto none = pool->copy_from(Context::background(), "Odd\"Schema", "Mixed Case", columns, "");
  // Empty text still runs a COPY, which reports 0 rows.
  ASSERT_TRUE(none.has_value()) << none.error().message();
  EXPECT_EQ(*none, 0);
  auto ok = pool->exec(Context::background(), "SELECT 1");
  ASSERT_TRUE(ok.has_value()) << ok.error().message();
}

// The context ends three ways: a deadline during a statement, a cancel during a statement, and a
// cancel before the call. Each gives its own message.
TEST(Pool, ContextEndsWhileTheStatementRuns) {
  Fresh_database db(Staging_tables::left_out);
  auto pool = make_pool(db.conn_str());
  {
    // A 200 ms deadline against a 10 s sleep means the deadline always comes first.
    auto [ctx, cancel] = Context::with_timeout(Context::background(), 200ms);
    auto r = pool->exec(ctx, "SELECT pg_sleep(10)");
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().message(), "context deadline exceeded");
  }
  {
    auto [ctx, cancel] = Context::with_cancel(Context::background());
    // The cancel comes while the statement runs on the server.
    std::jthread canceller([&, cancel] {
      EXPECT_TRUE(eventually([&] {
        return db.scalar(
                   "SELECT count(*) FROM pg_stat_activity WHERE query = 'SELECT pg_sleep(10) AS cancelled' "
                   "AND state = 'active'") == "1";
      }));
      cancel();
    });
    auto r = pool->exec(ctx, "SELECT pg_sleep(10) AS cancelled");
    ASSERT_FALSE(r.has_value());
    // A cancel reads "context canceled", so callers can tell it apart from a deadline.
    EXPECT_EQ(r.error().message(), "context canceled");
  }
  {
    // An ended context fails before any statement is sent.
    auto [ctx, cancel] = Context::with_cancel(Context::background());
    // The context has already ended before exec is called, so no statement reaches the server.
    cancel();
    auto r = pool->exec(ctx, "SELECT 1");
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().message(), "context canceled");
  }
  // The statements were stopped on the server, and the pool goes on working.
  EXPECT_TRUE(eventually([&] {
    return db.scalar(
               "SELECT count(*) FROM pg_stat_activity WHERE query LIKE 'SELECT pg_sleep(10)%' AND state = "
               "'active'") == "0";
  }));
  auto ok = pool->exec(Context::background(), "SELECT 1");
  ASSERT_TRUE(ok.has_value()) << ok.error().message();
  EXPECT_EQ(ok->rows[0][0], "1");
}

TEST(Pool, ContextEndsDuringCopy) {
  Fresh_database db(Staging_tables::left_out);
  // The trigger sleeps 10 s for each row, so a single row keeps the COPY running far past the 200
  // ms deadline.
  db.exec("CREATE TABLE q.bc_slow (v text)");
  // A trigger that sleeps makes the COPY outlast the deadline.
  db.exec(
      "CREATE FUNCTION q.slow() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN PERFORM pg_sleep(10); RETURN "
      "NEW; END $$");
  db.exec("CREATE TRIGGER slow BEFORE INSERT ON q.bc_slow FOR EACH ROW EXECUTE FUNCTION q.slow()");
  auto pool = make_pool(db.conn_str());
  auto [ctx, cancel] = Context::with_timeout(Context::background(), 200ms);
  std::vector<std::string> columns = {"v"};
  auto r = pool->copy_from(ctx, "q", "bc_slow", columns, "a\n");
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().message(), "context deadline exceeded");
  // The stopped COPY left no row behind.
  EXPECT_EQ(db.scalar("SELECT count(*) FROM q.bc_slow"), "0");
  auto ok = pool->exec(Context::background(), "SELECT 1");
  ASSERT_TRUE(ok.has_value()) << ok.error().message();
}

TEST(Pool, WaitsForAFreeConnectionUntilTheContextEnds) {
  Fresh_database db(Staging_tables::left_out);
  pg::Pool_settings one;
  // With a maximum and minimum of one connection, the holder's 2 s statement takes the only
  // connection, and the next statement can only wait for it.
  one.max_connections = 1;
  one.min_connections = 1;
  auto pool = make_pool(db.conn_str(), one);
  std::jthread holder([&] {
    auto r = pool->exec(Context::background(), "SELECT pg_sleep(2)");
    EXPECT_TRUE(r.has_value()) << r.error().message();
  });
  ASSERT_TRUE(eventually([&] {
    return db.scalar(
               "SELECT count(*) FROM pg_stat_activity WHERE query = 'SELECT pg_sleep(2)' AND state = "
               "'active'") == "1";
  }));
  auto [ctx, cancel] = Context::with_timeout(Context::background(), 200ms);
  // Waiting for a connection ends with the same deadline message as a statement stopped on the
  // server.
  auto r = pool->exec(ctx, "SELECT 1");
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error().message(), "context deadline exceeded");
  holder.join();
  // After the holder's statement ends its connection is free again, so a statement with no
  // deadline gets through.
  auto ok = pool->exec(Context::background(), "SELECT 1");
  EXPECT_TRUE(ok.has_value());
}

TEST(Pool, NeverOpensMoreThanTenConnections) {
  Fresh_database db(Staging_tables::left_out);
  auto pool = make_pool(db.conn_str());
  std::atomic<int> most_seen{0}, failures{0};
  {
    std::vector<std::jthread> threads;
    // There are 25 threads against a limit of ten. Each statement counts the client backends in
    // the test database during a 0.1 s pause. MATERIALIZED makes the pause run once per statement,
    // so statements overlap while they are counted.
    for (int i = 0; i < 25; ++i)
      threads.emplace_back([&] {
        // The pause runs once per statement, so that the statements overlap.
        auto r = pool->exec(Context::background(),
                            "WITH pause AS MATERIALIZED (SELECT pg_sleep(0.1)) SELECT count(*) FROM "
                            "pg_stat_activity, pause WHERE datname = current_database() AND backend_type = "
                            "'client backend' AND pid <> 0");
        if (!r) {
          ++failures;
          return;
        }
        int n = std::stoi(*r->rows[0][0]);
        int seen = most_seen.load();
        // compare_exchange_weak reloads seen when it fails. The loop ends once n is not above the
        // recorded maximum or the store succeeds, so most_seen keeps the highest count any thread
        // saw.
        while (n > seen && !most_seen.compare_exchange_weak(seen, n)) {
        }
      });
  }
  // No failures shows that the statements beyond ten waited for a connection instead of being
  // refused.
  EXPECT_EQ(failures.load(), 0);
  EXPECT_GE(most_seen.load(), 1);
  EXPECT_LE(most_seen.load(), 10);
}

// A server whose slots for the role are all taken refuses a new session (as one out of
// connection slots does). While the pool holds connections in use, one of them coming back
// frees a slot, so a statement waits for it. Holding none, the pool tries again for a bounded
// time, saying so once: a slot freed meanwhile serves the statement, else it fails with the
// refusal.
TEST(Pool, WaitsForItsOwnConnectionsWhenTheServerHasNoSlotLeft) {
  struct Case {
    const char* name;
    int outside_sessions;  // of the same role, held by another client
    bool outside_leave;    // once the pool says it waits
    int statements;        // run at once through the pool
    int expected_failures;
  } cases[] = {{"more statements than slots", 0, false, 12, 0},
               {"every slot held by another client", 4, false, 1, 1},
               {"every slot held by another client until the pool waits", 4, true, 3, 0}};
  for (const Case& k : cases) {
    Fresh_database db(Staging_tables::left_out);
    std::string role = "few_" + db.name();
    // The role name includes the fresh database's name, which keeps each case's role apart from
    // any other.
    db.exec("CREATE ROLE " + role + " LOGIN CONNECTION LIMIT 4");
    std::string conn_str = db.conn_str() + " user=" + role;
    std::vector<PGconn*> outside;
    for (int i = 0; i < k.outside_sessions; ++i) outside.push_back(PQconnectdb(conn_str.c_str()));
    std::mutex mu;
    std::condition_variable waiting;
    int warnings = 0;
    // The sink runs on whatever thread logs, hence the lock. It counts only the slot warning but
    // wakes the waiter on every line, and the waiter's predicate checks the count.
    log::set_sink_for_tests([&](std::string_view line) {
      std::lock_guard lock(mu);
      if (line.find("WARN The database has no connection slot free; waiting for one") != std::string::npos)
        ++warnings;
      waiting.notify_all();
    });
    pg::Pool_settings settings;
    settings.min_connections = 0;
    // Long enough for the case that frees the slots, short for the one that does not.
    settings.slot_wait = k.outside_leave ? 60s : 300ms;
    auto pool = make_pool(conn_str, settings);
    std::atomic<int> failures{0};
    std::string last_error;
    {
      // The jthreads join at the end of this block, so every statement has finished before the
      // results are read. In case three the main thread frees the slots while the statements are
      // still waiting.
      std::vector<std::jthread> threads;
      for (int i = 0; i < k.statements; ++i)
        threads.emplace_back([&] {
          auto r = pool->exec(Context::background(), "SELECT pg_sleep(0.05)");
          if (!r) {
            ++failures;
            std::lock_guard lock(mu);
            last_error = r.error().message();
          }
        });
      if (k.outside_leave) {
        std::unique_lock lock(mu);
        // If no warning appears within 30 s, wait_for returns false and the case fails, but it
        // still goes on to free the outside sessions.
        EXPECT_TRUE(waiting.wait_for(lock, 30s, [&] { return warnings > 0; })) << k.name;
        lock.unlock();
        for (PGconn* c : outside) PQfinish(c);
        // Clearing the list keeps the cleanup below from finishing these sessions a second time.
        outside.clear();
      }
    }
    log::set_sink_for_tests(nullptr);
    EXPECT_EQ(failures.load(), k.expected_failures) << k.name << ": " << last_error;
    if (k.expected_failures > 0) {
      EXPECT_NE(last_error.find("too many connections for role"), std::string::npos) << last_error;
    }
    // Exactly one warning is expected whenever outside sessions hold the slots, even with three
    // statements waiting at once.
    EXPECT_EQ(warnings, k.outside_sessions > 0 ? 1 : 0) << k.name;
    pool->close();
    for (PGconn* c : outside) PQfinish(c);
    db.exec("DROP ROLE " + role);
  }
}

TEST(Pool, KeepsTwoConnectionsOpenInTheBackground) {
  Fresh_database db(Staging_tables::left_out);
  auto pool = make_pool(db.conn_str());
  // Without any statement, the default pool opens two connections on its own. The probe leaves out
  // its own backend through pg_backend_pid, and close ends both connections.
  EXPECT_TRUE(eventually([&] {
    return db.scalar(
               "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
               "AND backend_type = 'client backend' AND pid <> pg_backend_pid()") == "2";
  }));
  pool->close();
  EXPECT_TRUE(eventually([&] {
    return db.scalar(
               "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
               "AND backend_type = 'client backend' AND pid <> pg_backend_pid()") == "0";
  }));
}

TEST(Pool, ReplacesConnectionsTheServerEnded) {
  Fresh_database db(Staging_tables::left_out);
  auto pool = make_pool(db.conn_str());
  ASSERT_TRUE(pool->exec(Context::background(), "SELECT 1").has_value());
  // A statement that ends its own session fails and its connection is not reused.
  auto own = pool->exec(Context::background(), "SELECT pg_terminate_backend(pg_backend_pid())");
  EXPECT_FALSE(own.has_value());
  // Idle connections ended by the server are noticed before they are used.
  db.scalar(
      "SELECT count(pg_terminate_backend(pid, 5000)) FROM pg_stat_activity WHERE datname = "
      "current_database() "
      "AND backend_type = 'client backend' AND pid <> pg_backend_pid()");
  // Each of the three statements must succeed on a fresh connection, since every connection the
  // pool held was ended.
  for (int i = 0; i < 3; ++i) {
    auto r = pool->exec(Context::background(), "SELECT 1");
    ASSERT_TRUE(r.has_value()) << r.error().message();
  }
}

TEST(Pool, CloseWaitsForStatementsInUse) {
  Fresh_database db(Staging_tables::left_out);
  // The statement in use waits for a lock the test holds, so it ends exactly when the test says.
  PGconn* holder = PQconnectdb(db.conn_str().c_str());
  ASSERT_EQ(PQstatus(holder), CONNECTION_OK);
  // Advisory lock 4242 is taken by a session outside the pool, so the pool's statement blocks on
  // it until the test unlocks.
  PQclear(PQexec(holder, "SELECT pg_advisory_lock(4242)"));
  auto pool = make_pool(db.conn_str());
  std::jthread user([&] {
    auto r = pool->exec(Context::background(), "SELECT pg_advisory_lock(4242)");
    EXPECT_TRUE(r.has_value()) << r.error().message();
  });
  // The statement is known to be waiting on the lock before close is called. Without this check,
  // close could run before the statement started.
  ASSERT_TRUE(eventually([&] {
    return db.scalar(
               "SELECT count(*) FROM pg_stat_activity WHERE query = 'SELECT pg_advisory_lock(4242)' AND "
               "wait_event_type = 'Lock'") == "1";
  }));
  std::atomic<bool> closed{false};
  std::jthread closer([&] {
    pool->close();
    closed = true;
  });
  // However long this pause, close cannot return while the statement still waits.
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(closed.load());
  // Unlocking lets the statement finish, and only then may close return.
  PQclear(PQexec(holder, "SELECT pg_advisory_unlock(4242)"));
  closer.join();
  EXPECT_TRUE(closed.load());
  PQfinish(holder);
  auto r = pool->exec(Context::background(), "SELECT 1");
  ASSERT_FALSE(r.has_value());
  // Once closed, the pool refuses every statement with this message. The second close() below must
  // also be accepted.
  EXPECT_EQ(r.error().message(), "connection pool is closed");
  pool->close();
}

TEST(Pool, UnreachableServerShowsAtTheFirstStatement) {
  std::string conn = "host=127.0.0.1 port=" + std::to_string(closed_port()) + " user=nobody dbname=nothing";
  // Create succeeds even though nothing listens on the port, so the error first shows at the
  // statement.
  auto pool = make_pool(conn);
  ASSERT_NE(pool, nullptr);
  auto r = pool->exec(Context::background(), "SELECT 1");
  ASSERT_FALSE(r.has_value());
  // No server answered, so there is no report. The message must still name the host and stay on
  // one line.
  EXPECT_EQ(r.error().pg_report(), nullptr);
  EXPECT_NE(r.error().message().find("127.0.0.1"), std::string::npos) << r.error().message();
  EXPECT_EQ(r.error().message().find('\n'), std::string::npos);
  std::vector<std::string> columns = {"v"};
  auto c = pool->copy_from(Context::background(), "q", "bc_x", columns, "a\n");
  EXPECT_FALSE(c.has_value());
}

// A connect refused for what the connection string asks for fails at once with the refusal's
// text and is no connection failure, so a ledger write is not tried again on it. A server that
// cannot be reached is one, as its outage may end (Pool_faults.ConnectionFailuresAreToldApart-
// FromTheServersErrors), and a refusal for lack of slots is waited for
// (WaitsForItsOwnConnectionsWhenTheServerHasNoSlotLeft).
TEST(Pool, RefusalsOfTheConnectionStringAreNoConnectionFailures) {
  Fresh_database db(Staging_tables::left_out);
  struct Case {
    const char* name;
    const char* conn_tail;  // appended to the test database's connection string
    const char* message;
  } cases[] = {
      {"a port that is no number", " port=notaport",
       R"(invalid integer value "notaport" for connection option "port")"},
      {"an unknown sslmode", " sslmode=bogus", R"(invalid sslmode value: "bogus")"},
      {"an unknown role", " user=no_such_role", R"(role "no_such_role" does not exist)"},
      {"an unknown database", " dbname=no_such_database", R"(database "no_such_database" does not exist)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first two tails are rejected by libpq's own parsing, and the last two by the server
    // after it connects.
    auto pool = make_pool(db.conn_str() + c.conn_tail);
    ASSERT_NE(pool, nullptr);
    // The deadline only bounds a refusal taken for an outage, which the write would try again.
    auto [ctx, release] = Context::with_timeout(Context::background(), 20s);
    int tries = 0;
    // retry_on_connection_failure tries again only on connection failures, so one try shows each
    // refusal was judged final.
    auto r = retry_on_connection_failure(ctx, [&] {
      ++tries;
      return pool->exec(ctx, "SELECT 1");
    });
    release();
    ASSERT_FALSE(r.has_value());
    EXPECT_NE(r.error().message().find(c.message), std::string::npos) << r.error().message();
    EXPECT_FALSE(pg::is_connection_failure(r.error())) << r.error().message();
    EXPECT_EQ(tries, 1);
    pool->close();
  }
}

TEST(Pool, ConnectionStringErrorsNeverShowThePassword) {
  struct Case {
    std::string conn;
    std::vector<std::string> secrets;
  } cases[] = {
      {"host=db password=Sup3rSecret 'unterminated", {"Sup3rSecret", "unterminated"}},
      {"host=db password=Sup3r Secret", {"Sup3r", "Secret"}},
      {"host=db password='Sup3r'Secret", {"Sup3r", "Secret"}},
      {"postgresql://app:Sup3rSecret@[::1/db", {"Sup3rSecret"}},
      {"postgresql://app:Sup3r%zzSecret@db/x", {"Sup3r", "Secret"}},
      {"postgresql://app:Sup3rSecret@db/x?password=Other1Secret&bogus=1", {"Sup3rSecret", "Other1Secret"}},
      {"host=db bogus_keyword=1 password=Sup3rSecret", {"Sup3rSecret"}},
  };
  for (const auto& c : cases) {
    // Every string is malformed, so create fails while parsing. Its message must hold none of the
    // secret values, nor the fragments around them.
    auto pool = pg::Pool::create(Context::background(), c.conn);
    ASSERT_FALSE(pool.has_value()) << c.conn;
    EXPECT_FALSE(pool.error().message().empty());
    for (const auto& s : c.secrets)
      EXPECT_EQ(pool.error().message().find(s), std::string::npos) << pool.error().message();
  }
  // The parse errors still name what is wrong where that is no secret.
  auto bad = pg::Pool::create(Context::background(), "host=db bogus_keyword=1");
  ASSERT_FALSE(bad.has_value());
  // Leaving out the password still keeps the part of the parse error that says what is wrong.
  EXPECT_NE(bad.error().message().find("invalid connection option"), std::string::npos)
      << bad.error().message();
}

TEST(Pool, AcceptsUriAndKeywordForms) {
  Fresh_database db(Staging_tables::left_out);
  // The host and port are read from the server itself, so the URI reaches the same server as the
  // fixture's keyword string.
  std::string host = db.scalar("SELECT inet_server_addr()");
  std::string port = db.scalar("SELECT inet_server_port()");
  std::string uri =
      "postgresql://postgres@" + host + ":" + port + "/" + db.name() + "?application_name=bc2pg_test";
  auto pool = make_pool(uri);
  auto r =
      pool->exec(Context::background(), "SELECT current_database(), current_setting('application_name')");
  ASSERT_TRUE(r.has_value()) << r.error().message();
  EXPECT_EQ(r->rows[0][0], db.name());
  EXPECT_EQ(r->rows[0][1], "bc2pg_test");
  // The connection string's own options stay, ours come after them.
  auto pool2 = make_pool(db.conn_str() + " options='-c statement_timeout=12345'");
  auto s = pool2->exec(Context::background(),
                       "SELECT current_setting('statement_timeout'), current_setting('TimeZone')");
  ASSERT_TRUE(s.has_value()) << s.error().message();
  // A statement_timeout with no unit is taken as milliseconds and shown as 12345ms. TimeZone is
  // still UTC, so the pool's settings apply alongside the string's own.
  EXPECT_EQ(s->rows[0][0], "12345ms");
  EXPECT_EQ(s->rows[0][1], "UTC");
}

}  // namespace
}  // namespace bc2pg
