// What the three parts of the PostgreSQL client share: the error mapping (errors.cpp), the
// pool (pool.cpp) and the statements (statements.cpp). Private to those files.
#pragma once

#include <libpq-fe.h>

#include <chrono>
#include <condition_variable>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "pg/pg.hpp"

namespace bc2pg::pg {

using Clock = std::chrono::steady_clock;

// How often a wait on a socket or on a free connection looks at the caller's context.
constexpr auto watch_tick = std::chrono::milliseconds(20);
// The keeper's pace: how often it retires old connections, and its pause after a failed open.
constexpr auto keeper_tick = std::chrono::seconds(1);
constexpr auto keeper_retry_max = std::chrono::seconds(30);
// COPY data goes to libpq in pieces of this size, so its output buffer stays small.
constexpr size_t copy_chunk = size_t{256} * 1024;
// The longest pause between connects of a pool that waits for a free slot of the server.
constexpr auto slot_pause_max = std::chrono::seconds(10);

struct Result_deleter {
  void operator()(PGresult* r) const { PQclear(r); }
};
using Result_ptr = std::unique_ptr<PGresult, Result_deleter>;

// Errors (errors.cpp).
// A failure to reach the server or a loss of the connection, with the text it had.
Error connection_failure(const Error& e);
// libpq's own messages end in a line feed and may continue on tab-indented lines; one line
// reads better in the log and the ledger.
std::string one_line(std::string_view text);
// libpq's message for `conn`, on one line, or `fallback` when it has none.
Error client_error(PGconn* conn, std::string_view fallback);
std::string field_text(const PGresult* r, int code);
// The error of a failed result: the server's report with every field when the server sent
// one (it always carries an SQLSTATE), else libpq's own message.
Error result_error(PGconn* conn, const PGresult* r);
// libpq's parse errors quote the offending part of the string, which may be (part of) the
// password. Quoted parts are kept only when they are a connection keyword or "=".
std::string redact_quoted(std::string_view message);
// A failed connect as libpq reports it.
struct Failed_connect {
  std::string text;                // as libpq's default verbosity writes it, on one line
  std::vector<std::string> codes;  // the SQLSTATE of each report the server sent, in order
};
// The failed connect whose message libpq wrote with PQERRORS_VERBOSE, the one form that holds the
// codes of the server's reports.
Failed_connect read_failed_connect(std::string_view verbose);
// The connect was refused for what the connection string asks for (the role, the password, the
// database, the server's access rules, a value libpq cannot use), which no wait changes; false for
// any other failure, which a later try may turn into a session.
bool refuses_the_connection_string(const Failed_connect& f);
// The server refused a new session because its connection slots, or those of the role or the
// database, are all taken (SQLSTATE 53300).
bool out_of_slots(const Failed_connect& f);

// The connection's socket (pool.cpp).
// Waits until the connection's socket is ready for `events`, the context ends (its error is
// returned) or one tick passes (nothing is returned either way but the context's error).
std::optional<Error> wait_socket(PGconn* conn, short events, const Context& ctx);
// True when the socket is ready for `events` now.
bool is_ready(PGconn* conn, short events);

struct Conn {
  PGconn* pg = nullptr;
  Clock::time_point created;
  Clock::time_point last_used;
};

// The pool's state, guarded by `mu`:
//   open    connections open or being opened, idle or in use (never above max_connections)
//   in_use  connections lent to a statement
//   idle    connections ready for the next statement, least recently used first
// A keeper thread tops the pool up to min_connections and retires connections past their
// lifetime or idle limit. A connection whose statement failed on the client side (cancelled,
// broken, left inside a transaction) is closed instead of being given back.
struct Pool::Impl {
  std::vector<std::string> keywords;
  std::vector<std::string> values;
  Pool_settings settings;
  std::chrono::seconds connect_timeout{0};  // 0: only the caller's context limits a connect
  Context keeper_ctx = Context::background();
  Context::Cancel stop_keeper;

  std::mutex mu;
  std::condition_variable cv;
  std::vector<Conn> idle;
  int open = 0;
  int in_use = 0;
  uint64_t handed_back = 0;  // connections given back so far, kept or closed
  bool slot_warned = false;  // the wait for a free slot of the server has been logged
  bool closed = false;
  std::mutex close_mu;
  std::thread keeper;

  // Why a connect failed: `error` is a connection failure unless the connection string was
  // refused or the caller's context ended; `out_of_slots` when the server had no slot free.
  struct Connect_error {
    Error error;
    bool out_of_slots = false;
  };
  std::expected<PGconn*, Connect_error> connect(const Context& ctx);
  Result<Conn> acquire(const Context& ctx);
  void release(Conn conn, bool reusable);
  bool still_usable(const Conn& c, Clock::time_point now) const;
  void keep();
  void close();

  // Sends what libpq holds for `conn`, reading what the server sends meanwhile; fails with
  // `send_failure` when the connection breaks, or with the context's error after a cancel.
  Status flush(PGconn* conn, const Context& ctx, bool& reusable,
               std::string_view send_failure = "cannot send to the database");
  // Reads every result of the statement sent on `conn`. With `copy_in` set, stops at the
  // COPY IN result and hands it back through it.
  Result<Query_result> read_results(PGconn* conn, const Context& ctx, bool& reusable, Result_ptr* copy_in);
  // What read_results has gathered so far; `ended` is set when `ctx` ended before the reply.
  struct Reading {
    Query_result out;
    std::optional<Error> first_error;
    std::optional<Error> ended;
  };
  Result<Query_result> collect_results(PGconn* conn, const Context& ctx, bool& reusable, Result_ptr* copy_in,
                                       Reading& reading);
  Result<Query_result> run(PGconn* conn, const Context& ctx, const std::string& sql,
                           std::span<const Param> params, bool& reusable);
  // Settles a write made once whose commit met `lost` or whose reply did not come, asking on a
  // fresh connection until `ctx` ends what became of the transaction `txid` of the session
  // `pid`: committed gives `result`; aborted, unknown or never begun gives a connection failure
  // (the caller may write again); still open in a session that waits for its client, that
  // session is ended and the question asked again.
  Result<Query_result> settle(const Context& ctx, const std::optional<std::string>& txid, int pid,
                              std::optional<Query_result> result, const Error& lost);
  Result<int64_t> run_copy(PGconn* conn, const Context& ctx, const std::string& sql,
                           const std::function<bool(std::string&)>& produce, bool& reusable);
};

}  // namespace bc2pg::pg
