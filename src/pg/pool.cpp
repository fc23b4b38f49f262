// The PostgreSQL connection pool: opening connections (in the background and on demand), lending
// them to statements, taking them back, retiring old ones, and closing.
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "pg/internal.hpp"
#include "platform/log.hpp"

namespace bc2pg::pg {

namespace {

// Server notices (RAISE NOTICE in a trigger or lake procedure) go to the log as one entry
// each, instead of libpq's bare lines on standard error.
void log_notice(void*, const PGresult* r) {
  log::info("Database notice", {{"severity", field_text(r, PG_DIAG_SEVERITY)},
                                {"message", one_line(field_text(r, PG_DIAG_MESSAGE_PRIMARY))}});
}

}  // namespace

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

bool is_ready(PGconn* conn, short events) {
  pollfd p{PQsocket(conn), events, 0};
  return p.fd >= 0 && ::poll(&p, 1, 0) > 0;
}

std::expected<PGconn*, Pool::Impl::Connect_error> Pool::Impl::connect(const Context& ctx) {
  std::vector<const char*> kw, vals;
  for (size_t i = 0; i < keywords.size(); ++i) {
    kw.push_back(keywords[i].c_str());
    vals.push_back(values[i].c_str());
  }
  kw.push_back(nullptr);
  vals.push_back(nullptr);
  PGconn* conn = PQconnectStartParams(kw.data(), vals.data(), 0);
  if (!conn) return std::unexpected(Connect_error{Error("cannot allocate a database connection")});
  // Only the verbose form of a failed connect's message holds the codes of the server's reports,
  // which say whether a wait may help whatever language the server writes in. It is set before
  // the server can have answered.
  PQsetErrorVerbosity(conn, PQERRORS_VERBOSE);
  // A refusal of what the connection string asks for is no connection failure: a write tried
  // again on it would only wait out its time, as a slot shortage is waited out, and then fail the
  // same way. Any other failed connect may succeed later, and a write waits it out.
  auto give_up = [&](std::string_view fallback) -> std::expected<PGconn*, Connect_error> {
    Failed_connect f = read_failed_connect(PQerrorMessage(conn));
    PQfinish(conn);
    if (f.text.empty()) f.text = fallback;
    Error e(f.text);
    if (refuses_the_connection_string(f)) return std::unexpected(Connect_error{e});
    return std::unexpected(Connect_error{connection_failure(e), out_of_slots(f)});
  };
  // A connect that fails for the caller's context is no connection failure: the caller gave up.
  auto stopped = [&](Error e) -> std::expected<PGconn*, Connect_error> {
    PQfinish(conn);
    return std::unexpected(Connect_error{std::move(e)});
  };
  if (PQstatus(conn) == CONNECTION_BAD) return give_up("cannot connect to the database");
  std::optional<Clock::time_point> limit;
  if (connect_timeout.count() > 0) limit = Clock::now() + connect_timeout;
  PostgresPollingStatusType st = PGRES_POLLING_WRITING;
  while (st != PGRES_POLLING_OK) {
    if (st == PGRES_POLLING_FAILED) return give_up("cannot connect to the database");
    short events = st == PGRES_POLLING_READING ? POLLIN : POLLOUT;
    while (!is_ready(conn, events)) {
      if (auto e = wait_socket(conn, events, ctx)) return stopped(*e);
      if (limit && Clock::now() >= *limit) {
        PQfinish(conn);
        return std::unexpected(
            Connect_error{connection_failure(Error("timeout expired connecting to the database"))});
      }
      if (PQsocket(conn) < 0) break;
    }
    st = PQconnectPoll(conn);
  }
  // The statements' messages stay in the default form: their codes come with the results.
  PQsetErrorVerbosity(conn, PQERRORS_DEFAULT);
  if (PQsetnonblocking(conn, 1) != 0) return give_up("cannot set the connection non-blocking");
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
  // The end of the wait of a pool that holds no connection, and the next pause in it.
  std::optional<Clock::time_point> slot_wait_until;
  Clock::duration slot_pause = std::chrono::milliseconds(100);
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
        std::lock_guard relock(mu);
        slot_warned = false;
        return Conn{*pg, t, t};
      }
      lock.lock();
      --open;
      --in_use;
      cv.notify_all();
      // A server with no slot left frees one when a connection closes; while this pool holds
      // connections in use, one of them will come back, so the wait is for that one. One that
      // came back meanwhile is taken at once.
      if (!pg.error().out_of_slots) {
        lock.unlock();
        return fail(pg.error().error);
      }
      if (in_use == 0 && idle.empty()) {
        // Holding none, the pool waits for other clients of the server to leave: a run that
        // starts while the database is crowded is not lost at once. Pauses grow, the whole wait
        // is bounded, and one warning says that it began.
        auto t = Clock::now();
        if (!slot_wait_until) {
          slot_wait_until = t + settings.slot_wait;
          if (!slot_warned && settings.slot_wait.count() > 0) {
            slot_warned = true;
            lock.unlock();
            log::warn("The database has no connection slot free; waiting for one",
                      {{"error", pg.error().error},
                       {"wait_seconds",
                        std::chrono::duration_cast<std::chrono::seconds>(settings.slot_wait).count()}});
            lock.lock();
          }
        }
        if (t >= *slot_wait_until) {
          lock.unlock();
          return fail(pg.error().error);
        }
        auto nap = std::min<Clock::duration>(slot_pause, *slot_wait_until - t);
        slot_pause = std::min<Clock::duration>(slot_pause * 2, slot_pause_max);
        lock.unlock();
        finish_retired();
        if (auto e = ctx.sleep(nap)) return fail(*e);
        lock.lock();
        continue;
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

void Pool::close() {
  if (impl_) impl_->close();
}

Status Pool::wait_until_connected(const Context& ctx) {
  auto conn = impl_->acquire(ctx);
  if (!conn) return fail(conn.error());
  impl_->release(*conn, true);
  return {};
}

}  // namespace bc2pg::pg
