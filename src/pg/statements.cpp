// Statements on a pooled connection: sending, flushing, reading every result, cancelling on the
// server when the caller's context ends, COPY FROM STDIN, and the write made at most once.
#include <poll.h>

#include <algorithm>
#include <charconv>
#include <system_error>

#include "pg/internal.hpp"

namespace bc2pg::pg {

namespace {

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

}  // namespace

Status Pool::Impl::flush(PGconn* conn, const Context& ctx, bool& reusable, std::string_view send_failure) {
  for (;;) {
    int rc = PQflush(conn);
    if (rc == 0) return {};
    if (rc < 0) {
      reusable = false;
      return fail(connection_failure(client_error(conn, send_failure)));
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
        out.rows.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
          auto& row = out.rows.emplace_back();
          row.reserve(static_cast<size_t>(m));
          for (int j = 0; j < m; ++j) {
            if (PQgetisnull(r.get(), i, j))
              row.emplace_back(std::nullopt);
            else
              row.emplace_back(
                  std::string(PQgetvalue(r.get(), i, j), static_cast<size_t>(PQgetlength(r.get(), i, j))));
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
  std::vector<const char*> texts;
  texts.reserve(params.size());
  for (const auto& p : params) texts.push_back(p ? p->c_str() : nullptr);
  if (!PQsendQueryParams(conn, sql.c_str(), static_cast<int>(params.size()), nullptr, texts.data(), nullptr,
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
  // In non-blocking mode libpq queues whatever the socket does not take at once; sending the
  // queue out before each new chunk keeps it at about one chunk, and lets the server read one
  // chunk while the next is made.
  static constexpr std::string_view send_failure = "cannot send COPY data to the database";
  // The thread's chunk memory is kept from COPY to COPY: a fresh one for every page was grown
  // step by step and faulted in afresh each time.
  thread_local std::string chunk;
  static constexpr size_t max_kept_chunk = size_t{8} << 20;
  struct Trim {
    ~Trim() {
      if (chunk.capacity() > max_kept_chunk) std::string().swap(chunk);
    }
  } trim;
  for (bool more = true; more;) {
    if (auto e = ctx.err()) {
      cancel_on_server(conn, settings.cancel_wait);
      reusable = false;
      return fail(*e);
    }
    chunk.clear();
    more = produce(chunk);
    if (chunk.empty()) continue;
    if (auto s = flush(conn, ctx, reusable, send_failure); !s) return fail(s.error());
    size_t off = 0;
    while (off < chunk.size()) {
      size_t n = std::min(copy_chunk, chunk.size() - off);
      int rc = PQputCopyData(conn, chunk.data() + off, static_cast<int>(n));
      if (rc == 1) {
        off += n;
      } else if (rc == 0) {
        if (auto s = flush(conn, ctx, reusable, send_failure); !s) return fail(s.error());
      } else {
        reusable = false;
        return fail(connection_failure(client_error(conn, send_failure)));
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
    if (auto s = flush(conn, ctx, reusable, send_failure); !s) return fail(s.error());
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
  const int pid = PQbackendPID(conn->pg);
  std::optional<std::string> txid;
  std::optional<Query_result> result;
  // Each reply is awaited for a bounded time only: a connection that stopped passing bytes on
  // either way without breaking would otherwise hold the write until the caller's context ends,
  // while a fresh connection can tell what became of it.
  std::optional<Error> unanswered;
  auto step = [&](const std::string& text, std::span<const Param> values) -> Result<Query_result> {
    auto [step_ctx, release] = Context::with_timeout(ctx, impl_->settings.reply_wait);
    auto r = impl_->run(conn->pg, step_ctx, text, values, reusable);
    // Asked before the release, which ends the step's context too.
    if (!r && !ctx.err() && step_ctx.err())
      unanswered = Error("no reply from the database within " +
                         std::to_string(impl_->settings.reply_wait.count()) + " ms");
    release();
    return r;
  };
  // Until COMMIT goes out the server cannot commit; but a connection that stopped answering may
  // still hold the transaction open on the server, so it is settled like a lost commit.
  auto stop = [&](Error e) -> Result<Query_result> {
    impl_->release(*conn, reusable);
    if (unanswered) return impl_->settle(ctx, txid, pid, std::move(result), *unanswered);
    return fail(std::move(e));
  };
  if (auto begun = step("BEGIN", {}); !begun) return stop(begun.error());
  auto id = step("SELECT txid_current()", {});
  if (!id) return stop(id.error());
  if (id->rows.size() != 1 || id->rows[0].size() != 1 || !id->rows[0][0])
    return stop(Error("txid_current() returned no transaction id"));
  txid = *id->rows[0][0];
  auto r = step(std::string(sql), params);
  if (!r) return stop(r.error());
  result = std::move(*r);
  auto committed = step("COMMIT", {});
  impl_->release(*conn, reusable);
  if (committed) return std::move(*result);
  if (unanswered) return impl_->settle(ctx, txid, pid, std::move(result), *unanswered);
  if (!is_connection_failure(committed.error())) return fail(committed.error());
  return impl_->settle(ctx, txid, pid, std::move(result), committed.error());
}

Result<Query_result> Pool::Impl::settle(const Context& ctx, const std::optional<std::string>& txid, int pid,
                                        std::optional<Query_result> result, const Error& lost) {
  // The caller may write again: nothing of this write committed, nor ever will.
  auto write_again = [&] { return fail(connection_failure(lost)); };
  // The caller must not repeat a write that may have committed: this error says so, and is no
  // connection failure.
  auto unknown = [&](const std::string& why, const Error& cause) {
    return fail(Error::wrap("the connection was lost as a write was committed, and " + why, cause));
  };
  // Without a transaction id the write was never sent, so it cannot commit.
  if (!txid) return write_again();
  auto pause = std::chrono::milliseconds(200);
  // The transaction's state and whether its session still holds it open, waiting for the client
  // (idle in a transaction) rather than working. The session is known by its process id together
  // with the transaction's id, so that a process id taken over by a later session never counts.
  static const std::string ask =
      "SELECT txid_status($1::bigint), (SELECT state FROM pg_stat_activity WHERE pid = $2::int "
      "AND backend_xid::text = ($1::bigint % 4294967296)::text)";
  static const std::string terminate =
      "SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE pid = $2::int AND "
      "backend_xid::text = ($1::bigint % 4294967296)::text AND state <> 'active'";
  const std::vector<Param> params{*txid, std::to_string(pid)};
  for (;;) {
    auto conn = acquire(ctx);
    if (conn) {
      bool reusable = true;
      auto status = run(conn->pg, ctx, ask, params, reusable);
      if (status && status->rows.size() == 1 && status->rows[0].size() == 2) {
        const auto& v = status->rows[0][0];
        const auto& state = status->rows[0][1];
        if (v == "committed") {
          release(*conn, reusable);
          if (result) return std::move(*result);
          return unknown("it committed, but its result was not read", lost);
        }
        // An id the server no longer knows was begun long ago; a write of this client's never is.
        if (v == "aborted" || !v) {
          release(*conn, reusable);
          return write_again();
        }
        // In progress: while its session waits on a connection that no longer passes anything,
        // a commit sent into it could still arrive; ending the session aborts the transaction,
        // and the next question tells which came first. A session at work is left to finish.
        if (state && *state != "active") {
          auto ended = run(conn->pg, ctx, terminate, params, reusable);
          if (!ended && !is_connection_failure(ended.error())) {
            release(*conn, reusable);
            return unknown("ending its session failed: " + ended.error().message(), ended.error());
          }
          release(*conn, reusable);
          continue;
        }
        release(*conn, reusable);
      } else if (status) {
        release(*conn, reusable);
        return unknown("asking whether it was returned no status", lost);
      } else {
        release(*conn, reusable);
        const Pg_error_report* p = status.error().pg_report();
        // A server that lost its last transactions (a crash before they reached its disk, a
        // standby that took over without them) counts their ids again from below: an id in its
        // future never committed there.
        if (p && p->code == "22023" && p->message.find("in the future") != std::string::npos)
          return write_again();
        if (!is_connection_failure(status.error()))
          return unknown("asking whether it was failed: " + status.error().message(), status.error());
      }
    }
    if (auto e = ctx.sleep(pause)) return unknown("whether it was is unknown: " + e->message(), *e);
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

}  // namespace bc2pg::pg
