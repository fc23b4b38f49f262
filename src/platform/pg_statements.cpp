#include "platform/pg.hpp"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/log.hpp"

namespace bc2pg::pg {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait on a socket or on a free connection looks at the caller's context.
constexpr auto watch_tick = std::chrono::milliseconds(20);
// The keeper's pace: how often it retires old connections, and its pause after a failed open.
constexpr auto keeper_tick = std::chrono::seconds(1);
constexpr auto keeper_retry_max = std::chrono::seconds(30);
// COPY data goes to libpq in pieces of this size, so its output buffer stays small.
constexpr size_t copy_chunk = 256 * 1024;

// A failure to reach the server or a loss of the connection, with the text it had.
Error connection_failure(const Error& e) { return Error::connection_lost(e.message()); }

struct Result_deleter {
  void operator()(PGresult* r) const { PQclear(r); }
};
using Result_ptr = std::unique_ptr<PGresult, Result_deleter>;

// libpq's own messages end in a line feed and may continue on tab-indented lines; one line
// reads better in the log and the ledger.
std::string one_line(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool pending_blank = false;
  for (char ch : text) {
    if (ch == '\n' || ch == '\r' || ch == '\t') {
      pending_blank = !out.empty();
      continue;
    }
    if (pending_blank) out += ' ';
    pending_blank = false;
    out += ch;
  }
  return out;
}

Error client_error(PGconn* conn, std::string_view fallback) {
  std::string text = conn ? one_line(PQerrorMessage(conn)) : std::string();
  return Error(text.empty() ? std::string(fallback) : text);
}

int32_t field_int(const PGresult* r, int code) {
  const char* v = PQresultErrorField(r, code);
  if (!v) return 0;
  int32_t n = 0;
  std::from_chars(v, v + std::char_traits<char>::length(v), n);
  return n;
}

std::string field_text(const PGresult* r, int code) {
  const char* v = PQresultErrorField(r, code);
  return v ? std::string(v) : std::string();
}

// The error of a failed result: the server's report with every field when the server sent
// one (it always carries an SQLSTATE), else libpq's own message.
Error result_error(PGconn* conn, const PGresult* r) {
  if (!field_text(r, PG_DIAG_SQLSTATE).empty() && !field_text(r, PG_DIAG_SEVERITY).empty()) {
    Pg_error_report p;
    p.Severity = field_text(r, PG_DIAG_SEVERITY);
    p.Severity_unlocalized = field_text(r, PG_DIAG_SEVERITY_NONLOCALIZED);
    p.Code = field_text(r, PG_DIAG_SQLSTATE);
    p.Message = field_text(r, PG_DIAG_MESSAGE_PRIMARY);
    p.Detail = field_text(r, PG_DIAG_MESSAGE_DETAIL);
    p.Hint = field_text(r, PG_DIAG_MESSAGE_HINT);
    p.Position = field_int(r, PG_DIAG_STATEMENT_POSITION);
    p.Internal_position = field_int(r, PG_DIAG_INTERNAL_POSITION);
    p.Internal_query = field_text(r, PG_DIAG_INTERNAL_QUERY);
    p.Where = field_text(r, PG_DIAG_CONTEXT);
    p.Schema_name = field_text(r, PG_DIAG_SCHEMA_NAME);
    p.Table_name = field_text(r, PG_DIAG_TABLE_NAME);
    p.Column_name = field_text(r, PG_DIAG_COLUMN_NAME);
    p.Data_type_name = field_text(r, PG_DIAG_DATATYPE_NAME);
    p.Constraint_name = field_text(r, PG_DIAG_CONSTRAINT_NAME);
    p.File = field_text(r, PG_DIAG_SOURCE_FILE);
    p.Line = field_int(r, PG_DIAG_SOURCE_LINE);
    p.Routine = field_text(r, PG_DIAG_SOURCE_FUNCTION);
    return Error::from_pg(std::move(p));
  }
  std::string text = one_line(PQresultErrorMessage(r));
  if (!text.empty()) return Error(text);
  return client_error(conn, "the database statement failed");
}

// Waits until the connection's socket is ready for `events`, the context ends (its error is
// returned) or one tick passes (nothing is returned either way but the context's error).
std::optional<Error> wait_socket(PGconn* conn, short events, const Context& ctx) {
  if (auto e = ctx.err()) return e;
  pollfd p{PQsocket(conn), events, 0};
  if (p.fd < 0) return std::nullopt;  // the caller's next libpq call reports the broken connection
  int rc = ::poll(&p, 1, static_cast<int>(watch_tick.count()));
  if (rc < 0 && errno != EINTR) return std::nullopt;
  return ctx.err();
}

struct Cancel_request {
  std::mutex mu;
  std::condition_variable cv;
  bool done = false;
};

// Sends a cancel request for the statement running on `conn` from a detached thread, which
// owns what it uses: the caller may close `conn` at once, and a server that never answers
// costs only that thread. Nothing is returned when no request could be started.
std::shared_ptr<Cancel_request> send_cancel(PGconn* conn) {
  PGcancel* c = PQgetCancel(conn);
  if (!c) return nullptr;
  auto req = std::make_shared<Cancel_request>();
  try {
    std::thread([c, req] {
      char buf[256];
      PQcancel(c, buf, sizeof buf);
      PQfreeCancel(c);
      {
        std::lock_guard lock(req->mu);
        req->done = true;
      }
      req->cv.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    PQfreeCancel(c);
    return nullptr;
  }
  return req;
}

// Asks the server to stop the statement running on `conn`, waiting at most `limit` for its
// answer; the connection is discarded after either way. PQcancel blocks until the server
// answers, and a frozen server never does: the request goes from a thread of its own.
void cancel_on_server(PGconn* conn, std::chrono::milliseconds limit) {
  auto req = send_cancel(conn);
  if (!req) return;
  std::unique_lock lock(req->mu);
  req->cv.wait_for(lock, limit, [&] { return req->done; });
}

// Server notices (RAISE NOTICE in a trigger or lake procedure) go to the log as one entry
// each, instead of libpq's bare lines on standard error.
void log_notice(void*, const PGresult* r) {
  log::info("Database notice", {{"severity", field_text(r, PG_DIAG_SEVERITY)},
                                {"message", one_line(field_text(r, PG_DIAG_MESSAGE_PRIMARY))}});
}

bool is_ready(PGconn* conn, short events) {
  pollfd p{PQsocket(conn), events, 0};
  return p.fd >= 0 && ::poll(&p, 1, 0) > 0;
}

// A double-quoted identifier; fails for what no identifier may hold.
Result<std::string> quote_identifier(std::string_view name) {
  if (name.empty()) return fail("an empty identifier cannot name a table or column");
  if (name.find('\0') != std::string_view::npos) return fail("an identifier cannot hold a NUL character");
  std::string out = "\"";
  for (char ch : name) {
    if (ch == '"') out += '"';
    out += ch;
  }
  out += '"';
  return out;
}

// libpq's parse errors quote the offending part of the string, which may be (part of) the
// password. Quoted parts are kept only when they are a connection keyword or "=".
std::string redact_quoted(std::string_view message) {
  std::vector<std::string> keywords;
  if (PQconninfoOption* defaults = PQconndefaults()) {
    for (PQconninfoOption* o = defaults; o->keyword; ++o) keywords.emplace_back(o->keyword);
    PQconninfoFree(defaults);
  }
  std::string out;
  size_t i = 0;
  while (i < message.size()) {
    size_t open = message.find('"', i);
    if (open == std::string_view::npos) break;
    size_t close = message.find('"', open + 1);
    if (close == std::string_view::npos) break;
    std::string_view inner = message.substr(open + 1, close - open - 1);
    bool safe = inner == "=" || std::find(keywords.begin(), keywords.end(), inner) != keywords.end();
    out.append(message.substr(i, open + 1 - i));
    out.append(safe ? inner : std::string_view("..."));
    out += '"';
    i = close + 1;
  }
  out.append(message.substr(std::min(i, message.size())));
  return one_line(out);
}

// The server refused a new session because its connection slots, or those of the role or the
// database, are all taken (SQLSTATE 53300). libpq gives a failed connect's report as text only.
bool out_of_slots(const Error& e) {
  static constexpr std::string_view texts[] = {
      "too many clients already",
      "remaining connection slots are reserved",
      "too many connections for role",
      "too many connections for database",
  };
  const std::string& m = e.message();
  return std::any_of(std::begin(texts), std::end(texts),
                     [&](std::string_view t) { return m.find(t) != std::string::npos; });
}

struct Conn {
  PGconn* pg = nullptr;
  Clock::time_point created;
  Clock::time_point last_used;
};

}  // namespace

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
  bool closed = false;
  std::mutex close_mu;
  std::thread keeper;

  Result<PGconn*> connect(const Context& ctx);
  Result<Conn> acquire(const Context& ctx);
  void release(Conn conn, bool reusable);
  bool still_usable(const Conn& c, Clock::time_point now) const;
  void keep();
  void close();

  Status flush(PGconn* conn, const Context& ctx, bool& reusable);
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
  // Asks on a fresh connection until `ctx` ends what became of the transaction `txid`, whose
  // commit met `lost`; `result` is the statement's, returned when it committed.
  Result<Query_result> outcome_of(const Context& ctx, const std::string& txid, Query_result result,
                                  const Error& lost);
  Result<int64_t> run_copy(PGconn* conn, const Context& ctx, const std::string& sql,
                           const std::function<bool(std::string&)>& produce, bool& reusable);
};

Result<PGconn*> Pool::Impl::connect(const Context& ctx) {
  std::vector<const char*> kw, vals;
  for (size_t i = 0; i < keywords.size(); ++i) {
    kw.push_back(keywords[i].c_str());
    vals.push_back(values[i].c_str());
  }
  kw.push_back(nullptr);
  vals.push_back(nullptr);
  PGconn* conn = PQconnectStartParams(kw.data(), vals.data(), 0);
  if (!conn) return fail("cannot allocate a database connection");
  // A connect that fails for the caller's context is no connection failure: the caller gave up.
  auto give_up = [&](Error e) -> Result<PGconn*> {
    PQfinish(conn);
    return fail(connection_failure(std::move(e)));
  };
  auto stopped = [&](Error e) -> Result<PGconn*> {
    PQfinish(conn);
    return fail(std::move(e));
  };
  if (PQstatus(conn) == CONNECTION_BAD) return give_up(client_error(conn, "cannot connect to the database"));
  std::optional<Clock::time_point> limit;
  if (connect_timeout.count() > 0) limit = Clock::now() + connect_timeout;
  PostgresPollingStatusType st = PGRES_POLLING_WRITING;
  while (st != PGRES_POLLING_OK) {
    if (st == PGRES_POLLING_FAILED) return give_up(client_error(conn, "cannot connect to the database"));
    short events = st == PGRES_POLLING_READING ? POLLIN : POLLOUT;
    while (!is_ready(conn, events)) {
      if (auto e = wait_socket(conn, events, ctx)) return stopped(*e);
      if (limit && Clock::now() >= *limit)
        return give_up(Error("timeout expired connecting to the database"));
      if (PQsocket(conn) < 0) break;
    }
    st = PQconnectPoll(conn);
  }
  if (PQsetnonblocking(conn, 1) != 0)
    return give_up(client_error(conn, "cannot set the connection non-blocking"));
  PQsetNoticeReceiver(conn, log_notice, nullptr);
  return conn;
}

bool Pool::Impl::still_usable(const Conn& c, Clock::time_point now) const {
  if (now - c.created >= settings.max_lifetime || now - c.last_used >= settings.max_idle) return false;
  if (PQstatus(c.pg) != CONNECTION_OK || PQtransactionStatus(c.pg) != PQTRANS_IDLE) return false;
  // An idle session gets nothing from the server (no LISTEN, no SET between statements) but
  // the goodbye of a server that ended it; such a connection is closed rather than used.
  return !is_ready(c.pg, POLLIN);
}

Result<Conn> Pool::Impl::acquire(const Context& ctx) {
  std::vector<PGconn*> retired;
  auto finish_retired = [&] {
    for (PGconn* c : retired) PQfinish(c);
    retired.clear();
  };
  // The count of connections given back when the server last refused a connection for lack of
  // slots.
  std::optional<uint64_t> slot_wait_from;
  std::unique_lock lock(mu);
  for (;;) {
    if (closed) {
      lock.unlock();
      finish_retired();
      return fail("connection pool is closed");
    }
    if (auto e = ctx.err()) {
      lock.unlock();
      finish_retired();
      return fail(*e);
    }
    auto now = Clock::now();
    while (!idle.empty()) {
      Conn c = idle.back();
      idle.pop_back();
      if (still_usable(c, now)) {
        ++in_use;
        lock.unlock();
        finish_retired();
        return c;
      }
      --open;
      retired.push_back(c.pg);
    }
    // After a refusal for lack of slots, the next try waits for a connection of this pool to be
    // given back, or for the pool to have none in use (a try that is refused then fails).
    bool may_connect = !slot_wait_from || handed_back != *slot_wait_from || in_use == 0;
    if (open < settings.max_connections && may_connect) {
      ++open;
      ++in_use;
      lock.unlock();
      finish_retired();
      auto pg = connect(ctx);
      if (pg) {
        auto t = Clock::now();
        return Conn{*pg, t, t};
      }
      lock.lock();
      --open;
      --in_use;
      cv.notify_all();
      // A server with no slot left frees one when a connection closes; while this pool holds
      // connections in use, one of them will come back, so the wait is for that one. One that
      // came back meanwhile is taken at once.
      if (!out_of_slots(pg.error()) || (in_use == 0 && idle.empty())) {
        lock.unlock();
        return fail(pg.error());
      }
      slot_wait_from = handed_back;
      continue;
    }
    cv.wait_for(lock, watch_tick);
  }
}

void Pool::Impl::release(Conn conn, bool reusable) {
  bool keep_it = false;
  {
    std::lock_guard lock(mu);
    --in_use;
    ++handed_back;
    auto now = Clock::now();
    keep_it = reusable && !closed && PQstatus(conn.pg) == CONNECTION_OK &&
              PQtransactionStatus(conn.pg) == PQTRANS_IDLE && now - conn.created < settings.max_lifetime;
    if (keep_it) {
      conn.last_used = now;
      idle.push_back(conn);
    } else {
      --open;
    }
  }
  if (!keep_it) PQfinish(conn.pg);
  cv.notify_all();
}

void Pool::Impl::keep() {
  Clock::duration pause = keeper_tick;
  std::unique_lock lock(mu);
  while (!closed) {
    // Retire the connections that aged or idled out.
    std::vector<PGconn*> retired;
    auto now = Clock::now();
    std::erase_if(idle, [&](const Conn& c) {
      bool old = now - c.created >= settings.max_lifetime || now - c.last_used >= settings.max_idle ||
                 PQstatus(c.pg) != CONNECTION_OK;
      if (old) {
        retired.push_back(c.pg);
        --open;
      }
      return old;
    });
    if (!retired.empty()) {
      lock.unlock();
      for (PGconn* c : retired) PQfinish(c);
      lock.lock();
    }
    bool failed = false;
    while (!closed && open < settings.min_connections) {
      ++open;
      lock.unlock();
      auto pg = connect(keeper_ctx);
      lock.lock();
      if (!pg) {
        --open;
        failed = true;
        break;
      }
      auto t = Clock::now();
      idle.insert(idle.begin(), Conn{*pg, t, t});
      cv.notify_all();
    }
    // A server that cannot be reached is tried again less and less often.
    pause = failed ? std::min<Clock::duration>(keeper_retry_max, pause * 4) : keeper_tick;
    cv.wait_for(lock, pause, [&] { return closed; });
  }
}

void Pool::Impl::close() {
  std::lock_guard once(close_mu);
  {
    std::lock_guard lock(mu);
    closed = true;
  }
  if (stop_keeper) stop_keeper();
  cv.notify_all();
  if (keeper.joinable()) keeper.join();
  std::vector<Conn> rest;
  {
    std::unique_lock lock(mu);
    cv.wait(lock, [&] { return in_use == 0; });
    rest.swap(idle);
    open -= static_cast<int>(rest.size());
  }
  for (auto& c : rest) PQfinish(c.pg);
}

Status Pool::Impl::flush(PGconn* conn, const Context& ctx, bool& reusable) {
  for (;;) {
    int rc = PQflush(conn);
    if (rc == 0) return {};
    if (rc < 0) {
      reusable = false;
      return fail(connection_failure(client_error(conn, "cannot send to the database")));
    }
    if (auto e = wait_socket(conn, POLLIN | POLLOUT, ctx)) {
      cancel_on_server(conn, settings.cancel_wait);
      reusable = false;
      return fail(*e);
    }
    if (is_ready(conn, POLLIN) && !PQconsumeInput(conn)) {
      reusable = false;
      return fail(connection_failure(client_error(conn, "cannot read from the database")));
    }
  }
}

Result<Query_result> Pool::Impl::read_results(PGconn* conn, const Context& ctx, bool& reusable,
                                              Result_ptr* copy_in) {
  Reading reading;
  auto r = collect_results(conn, ctx, reusable, copy_in, reading);
  if (!reading.ended) return r;
  reusable = false;
  // The statement may have run to its end on the server (a CALL may have committed) while the
  // context ran out; its reply tells. A reply that reports success is the statement's outcome;
  // anything else, or no reply in time, fails with the context's error.
  auto cancel = send_cancel(conn);
  if (copy_in || !cancel) return fail(*reading.ended);
  auto [grace, release] = Context::with_timeout(Context::background(), settings.late_reply_wait);
  Error ended = *reading.ended;
  reading.ended.reset();
  bool ignored = false;
  auto late = collect_results(conn, grace, ignored, nullptr, reading);
  release();
  if (late && !reading.ended) return late;
  return fail(ended);
}

Result<Query_result> Pool::Impl::collect_results(PGconn* conn, const Context& ctx, bool& reusable,
                                                 Result_ptr* copy_in, Reading& reading) {
  Query_result& out = reading.out;
  std::optional<Error>& first_error = reading.first_error;
  for (;;) {
    while (PQisBusy(conn)) {
      if (auto e = wait_socket(conn, POLLIN, ctx)) {
        // A reply already waiting in the socket is read before the end of the context counts.
        if (is_ready(conn, POLLIN) && PQconsumeInput(conn) && !PQisBusy(conn)) break;
        reading.ended = *e;
        return fail(*e);
      }
      if (!PQconsumeInput(conn)) {
        reusable = false;
        return fail(connection_failure(client_error(conn, "lost the connection to the database")));
      }
    }
    Result_ptr r(PQgetResult(conn));
    if (!r) break;
    switch (PQresultStatus(r.get())) {
      case PGRES_TUPLES_OK:
      case PGRES_COMMAND_OK: {
        out.command_tag = PQcmdStatus(r.get());
        out.rows.clear();
        int n = PQntuples(r.get()), m = PQnfields(r.get());
        out.rows.reserve(n);
        for (int i = 0; i < n; ++i) {
          auto& row = out.rows.emplace_back();
          row.reserve(m);
          for (int j = 0; j < m; ++j) {
            if (PQgetisnull(r.get(), i, j))
              row.emplace_back(std::nullopt);
            else
              row.emplace_back(std::string(PQgetvalue(r.get(), i, j), PQgetlength(r.get(), i, j)));
          }
        }
        break;
      }
      case PGRES_EMPTY_QUERY:
        break;
      case PGRES_COPY_IN:
        if (copy_in) {
          *copy_in = std::move(r);
          return out;
        }
        reusable = false;
        // Unended, the COPY would hold the session until the context ends.
        if (PQputCopyEnd(conn, "COPY is run through copy_from") != 1)
          return fail(connection_failure(client_error(conn, "cannot end the COPY")));
        if (!first_error) first_error = Error("COPY FROM STDIN must go through copy_from");
        break;
      case PGRES_COPY_OUT:
      case PGRES_COPY_BOTH:
        reusable = false;
        return fail("COPY TO STDOUT is not supported");
      default:
        if (!first_error) first_error = result_error(conn, r.get());
        break;
    }
  }
  if (PQstatus(conn) != CONNECTION_OK) {
    reusable = false;
    // A session the server ended (or that broke) without an SQL error of its own.
    if (first_error && !first_error->pg_report()) first_error = connection_failure(*first_error);
  }
  if (first_error) return fail(*first_error);
  return out;
}

Result<Query_result> Pool::Impl::run(PGconn* conn, const Context& ctx, const std::string& sql,
                                     std::span<const Param> params, bool& reusable) {
  if (params.size() > 65535) return fail("a statement takes at most 65535 parameters");
  std::vector<const char*> values;
  values.reserve(params.size());
  for (const auto& p : params) values.push_back(p ? p->c_str() : nullptr);
  if (!PQsendQueryParams(conn, sql.c_str(), static_cast<int>(params.size()), nullptr, values.data(), nullptr,
                         nullptr, 0)) {
    reusable = false;
    return fail(connection_failure(client_error(conn, "cannot send the statement to the database")));
  }
  if (auto s = flush(conn, ctx, reusable); !s) return fail(s.error());
  return read_results(conn, ctx, reusable, nullptr);
}

Result<int64_t> Pool::Impl::run_copy(PGconn* conn, const Context& ctx, const std::string& sql,
                                     const std::function<bool(std::string&)>& produce, bool& reusable) {
  if (!PQsendQueryParams(conn, sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0)) {
    reusable = false;
    return fail(connection_failure(client_error(conn, "cannot send the COPY statement to the database")));
  }
  if (auto s = flush(conn, ctx, reusable); !s) return fail(s.error());
  Result_ptr copy_in;
  auto started = read_results(conn, ctx, reusable, &copy_in);
  if (!started) return fail(started.error());
  if (!copy_in) {
    reusable = false;
    return fail("the server did not start the COPY");
  }
  auto wait_writable = [&]() -> Status {
    if (auto e = wait_socket(conn, POLLOUT, ctx)) {
      cancel_on_server(conn, settings.cancel_wait);
      reusable = false;
      return fail(*e);
    }
    if (PQflush(conn) < 0) {
      reusable = false;
      return fail(connection_failure(client_error(conn, "cannot send COPY data to the database")));
    }
    return {};
  };
  // In non-blocking mode libpq queues whatever the socket does not take at once; sending the
  // queue out before each new chunk keeps it at about one chunk, and lets the server read one
  // chunk while the next is made.
  auto drain = [&]() -> Status {
    for (;;) {
      int rc = PQflush(conn);
      if (rc == 0) return {};
      if (rc < 0) {
        reusable = false;
        return fail(connection_failure(client_error(conn, "cannot send COPY data to the database")));
      }
      if (auto e = wait_socket(conn, POLLOUT, ctx)) {
        cancel_on_server(conn, settings.cancel_wait);
        reusable = false;
        return fail(*e);
      }
    }
  };
  std::string chunk;
  for (bool more = true; more;) {
    if (auto e = ctx.err()) {
      cancel_on_server(conn, settings.cancel_wait);
      reusable = false;
      return fail(*e);
    }
    chunk.clear();
    more = produce(chunk);
    if (chunk.empty()) continue;
    if (auto s = drain(); !s) return fail(s.error());
    size_t off = 0;
    while (off < chunk.size()) {
      size_t n = std::min(copy_chunk, chunk.size() - off);
      int rc = PQputCopyData(conn, chunk.data() + off, static_cast<int>(n));
      if (rc == 1) {
        off += n;
      } else if (rc == 0) {
        if (auto s = wait_writable(); !s) return fail(s.error());
      } else {
        reusable = false;
        return fail(connection_failure(client_error(conn, "cannot send COPY data to the database")));
      }
    }
  }
  for (;;) {
    int rc = PQputCopyEnd(conn, nullptr);
    if (rc == 1) break;
    if (rc < 0) {
      reusable = false;
      return fail(connection_failure(client_error(conn, "cannot end the COPY")));
    }
    if (auto s = wait_writable(); !s) return fail(s.error());
  }
  if (auto s = flush(conn, ctx, reusable); !s) return fail(s.error());
  auto done = read_results(conn, ctx, reusable, nullptr);
  if (!done) return fail(done.error());
  // The tag reads "COPY <n>".
  std::string_view tag = done->command_tag;
  auto space = tag.rfind(' ');
  int64_t count = 0;
  if (space == std::string_view::npos ||
      std::from_chars(tag.data() + space + 1, tag.data() + tag.size(), count).ec != std::errc())
    return fail("unexpected COPY command tag: " + std::string(tag));
  return count;
}

Pool::Pool(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Pool::~Pool() { close(); }

Result<std::shared_ptr<Pool>> Pool::create(const Context& ctx, std::string_view conn_str,
                                           Pool_settings settings) {
  if (conn_str.find('\0') != std::string_view::npos)
    return fail("the connection string holds a NUL character");
  if (settings.max_connections < 1) return fail("a pool needs at least one connection");
  settings.min_connections = std::clamp(settings.min_connections, 0, settings.max_connections);
  std::string text(conn_str);
  char* err = nullptr;
  PQconninfoOption* opts = PQconninfoParse(text.c_str(), &err);
  if (!opts) {
    std::string reason = err ? redact_quoted(err) : "out of memory";
    if (err) PQfreemem(err);
    return fail("cannot parse the connection string: " + reason);
  }
  auto impl = std::make_unique<Impl>();
  impl->settings = settings;
  std::string options;
  for (PQconninfoOption* o = opts; o->keyword; ++o) {
    if (!o->val) continue;
    std::string_view key = o->keyword;
    if (key == "options") {
      options = o->val;
      continue;
    }
    if (key == "client_encoding") continue;
    if (key == "connect_timeout") {
      int v = 0;
      std::string_view s = o->val;
      std::from_chars(s.data(), s.data() + s.size(), v);
      // libpq treats a limit below 2 seconds as 2.
      if (v > 0) impl->connect_timeout = std::chrono::seconds(std::max(v, 2));
    }
    impl->keywords.emplace_back(o->keyword);
    impl->values.emplace_back(o->val);
  }
  PQconninfoFree(opts);
  // A server that takes the connection but never answers would hold a connect for ever.
  if (impl->connect_timeout.count() <= 0) impl->connect_timeout = settings.connect_timeout;
  // Times come back in ISO form with an offset (Timestamp::parse_pg reads them), and texts
  // go both ways as UTF-8, whatever the server's or the user's defaults say.
  if (!options.empty()) options += ' ';
  options += "-c TimeZone=UTC -c DateStyle=ISO";
  impl->keywords.emplace_back("options");
  impl->values.emplace_back(options);
  impl->keywords.emplace_back("client_encoding");
  impl->values.emplace_back("UTF8");

  auto [keeper_ctx, stop] = Context::with_cancel(ctx);
  impl->keeper_ctx = keeper_ctx;
  impl->stop_keeper = stop;
  Impl* raw = impl.get();
  impl->keeper = std::thread([raw] { raw->keep(); });
  return std::shared_ptr<Pool>(new Pool(std::move(impl)));
}

Result<Query_result> Pool::exec(const Context& ctx, std::string_view sql, std::span<const Param> params) {
  auto conn = impl_->acquire(ctx);
  if (!conn) return fail(conn.error());
  bool reusable = true;
  auto r = impl_->run(conn->pg, ctx, std::string(sql), params, reusable);
  impl_->release(*conn, reusable);
  return r;
}

Result<Query_result> Pool::exec_once(const Context& ctx, std::string_view sql,
                                     std::span<const Param> params) {
  auto conn = impl_->acquire(ctx);
  if (!conn) return fail(conn.error());
  bool reusable = true;
  // Until COMMIT goes out the server cannot have committed, whatever happens to the connection;
  // a connection left inside the transaction is closed by release, which rolls it back.
  auto step = [&](const std::string& text, std::span<const Param> values) {
    return impl_->run(conn->pg, ctx, text, values, reusable);
  };
  auto fail_here = [&](Error e) -> Result<Query_result> {
    impl_->release(*conn, reusable);
    return fail(std::move(e));
  };
  if (auto begun = step("BEGIN", {}); !begun) return fail_here(begun.error());
  auto id = step("SELECT txid_current()", {});
  if (!id) return fail_here(id.error());
  if (id->rows.size() != 1 || id->rows[0].size() != 1 || !id->rows[0][0])
    return fail_here(Error("txid_current() returned no transaction id"));
  std::string txid = *id->rows[0][0];
  auto r = step(std::string(sql), params);
  if (!r) return fail_here(r.error());
  auto committed = step("COMMIT", {});
  impl_->release(*conn, reusable);
  if (committed) return r;
  if (!is_connection_failure(committed.error())) return fail(committed.error());
  return impl_->outcome_of(ctx, txid, std::move(*r), committed.error());
}

Result<Query_result> Pool::Impl::outcome_of(const Context& ctx, const std::string& txid, Query_result result,
                                            const Error& lost) {
  auto pause = std::chrono::milliseconds(200);
  const std::vector<Param> params{txid};
  for (;;) {
    auto conn = acquire(ctx);
    if (conn) {
      bool reusable = true;
      auto status = run(conn->pg, ctx, "SELECT txid_status($1::bigint)", params, reusable);
      release(*conn, reusable);
      if (status && status->rows.size() == 1 && status->rows[0].size() == 1) {
        const auto& v = status->rows[0][0];
        if (v == "committed") return result;
        if (v == "aborted") return fail(lost);
        // "in progress": the server has not yet seen the connection go; asked again below.
        if (v != "in progress")
          return fail(
              Error("the connection was lost as a write was committed, and the server no longer "
                    "knows whether it was: " +
                    lost.message()));
      } else if (!status && !is_connection_failure(status.error())) {
        return fail(
            Error::wrap("the connection was lost as a write was committed, and asking whether it "
                        "was failed: " +
                            status.error().message(),
                        status.error()));
      }
    }
    // The caller must not repeat a write that may have committed: the error says so, and is
    // no connection failure.
    if (auto e = ctx.sleep(pause))
      return fail(
          Error::wrap("the connection was lost as a write was committed, and whether it was is "
                      "unknown: " +
                          e->message(),
                      *e));
    pause = std::min<std::chrono::milliseconds>(pause * 2, std::chrono::seconds(2));
  }
}

Result<int64_t> Pool::copy_from(const Context& ctx, std::string_view schema, std::string_view table,
                                std::span<const std::string> columns,
                                const std::function<bool(std::string&)>& produce) {
  auto s = quote_identifier(schema);
  if (!s) return fail(s.error());
  auto t = quote_identifier(table);
  if (!t) return fail(t.error());
  std::string sql = "COPY " + *s + "." + *t;
  if (!columns.empty()) {
    sql += " (";
    for (size_t i = 0; i < columns.size(); ++i) {
      auto c = quote_identifier(columns[i]);
      if (!c) return fail(c.error());
      if (i) sql += ", ";
      sql += *c;
    }
    sql += ')';
  }
  sql += " FROM STDIN";
  auto conn = impl_->acquire(ctx);
  if (!conn) return fail(conn.error());
  bool reusable = true;
  auto r = impl_->run_copy(conn->pg, ctx, sql, produce, reusable);
  impl_->release(*conn, reusable);
  return r;
}

Result<int64_t> Pool::copy_from(const Context& ctx, std::string_view schema, std::string_view table,
                                std::span<const std::string> columns, std::string_view copy_text) {
  return copy_from(ctx, schema, table, columns, [&](std::string& chunk) {
    chunk.assign(copy_text);
    return false;
  });
}

void Pool::close() {
  if (impl_) impl_->close();
}

void append_copy_text(std::string& out, std::string_view v) {
  size_t run_start = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    char esc;
    switch (v[i]) {
      case '\\':
        esc = '\\';
        break;
      case '\t':
        esc = 't';
        break;
      case '\n':
        esc = 'n';
        break;
      case '\r':
        esc = 'r';
        break;
      default:
        continue;
    }
    out.append(v.data() + run_start, i - run_start);
    out += '\\';
    out += esc;
    run_start = i + 1;
  }
  out.append(v.data() + run_start, v.size() - run_start);
}

}  // namespace bc2pg::pg

namespace bc2pg::pg {

bool is_connection_failure(const Error& e) {
  if (const Pg_error_report* p = e.pg_report()) {
    // Class 08 (connection exception); the server shutting down, crashed or still starting.
    return p->Code.starts_with("08") || p->Code == "57P01" || p->Code == "57P02" || p->Code == "57P03";
  }
  for (const Error* c = &e; c; c = c->cause())
    if (c->is_connection_lost()) return true;
  return false;
}

}  // namespace bc2pg::pg
