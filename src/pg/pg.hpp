// PostgreSQL access over libpq: one connection pool per run, shared by every thread.
// Statements use the extended protocol with text parameters (NULL for an absent value), honour
// the caller's Context (the statement is cancelled on the server when it ends, and fails with
// the context's own error text), and report server errors with every ErrorResponse field.
// This header stays free of libpq so that table code including it compiles fast.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/context.hpp"
#include "platform/error.hpp"

namespace bc2pg::pg {

struct Pool_settings {
  int max_connections = 10;
  int min_connections = 2;
  std::chrono::seconds max_lifetime = std::chrono::hours(3);
  std::chrono::seconds max_idle = std::chrono::minutes(30);
  // The limit of one connect when the connection string sets no connect_timeout.
  std::chrono::seconds connect_timeout = std::chrono::seconds(20);
  // When the caller's context ends during a statement: how long the server's answer to the
  // cancel request is awaited (a frozen server never answers), and how long the statement's own
  // reply still is (a reply that reports success is the statement's outcome).
  std::chrono::milliseconds cancel_wait = std::chrono::seconds(5);
  std::chrono::milliseconds late_reply_wait = std::chrono::seconds(5);
  // How long a write made once waits for each reply before it asks a fresh connection what
  // became of the write (well inside the 30 s a failure record is given).
  std::chrono::milliseconds reply_wait = std::chrono::seconds(5);
  // How long a pool that holds no connection keeps trying when the server refuses a connect for
  // lack of slots, with growing pauses, before the refusal is the statement's error.
  std::chrono::milliseconds slot_wait = std::chrono::minutes(2);
};

// A parameter in PostgreSQL's text input form, or NULL.
using Param = std::optional<std::string>;

struct Query_result {
  // Each row's values in their text output form, NULL as nullopt.
  std::vector<std::vector<std::optional<std::string>>> rows;
  // The command tag, e.g. "INSERT 0 1", "CALL", "COPY 10".
  std::string command_tag;
};

class Pool {
 public:
  // Parses the connection string and starts opening connections in the background; does not
  // wait for the server, so an unreachable server shows as the first statement's error.
  // Fails only when the string cannot be parsed; the error never holds the password.
  static Result<std::shared_ptr<Pool>> create(const Context& ctx, std::string_view conn_str,
                                              Pool_settings settings = {});
  ~Pool();
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  // Runs one statement on one pooled connection; waits for a free connection until `ctx` ends.
  // A connect that the server refuses for lack of slots waits, likewise, for one of the pool's
  // connections in use to come back; when the pool holds none, it tries again with growing
  // pauses for at most slot_wait (one warning on the log when such a wait begins), then fails.
  Result<Query_result> exec(const Context& ctx, std::string_view sql, std::span<const Param> params = {});
  // Runs one statement in a transaction of its own, whose id is taken first, for a write that
  // must not be made twice. When the connection is lost as the commit goes out, or a reply does
  // not come within reply_wait, the server is asked on a fresh connection (until `ctx` ends)
  // whether that transaction committed: if so, the statement's result is returned; if it is
  // still open in a session that waits for this client, that session is ended first. The error
  // is a connection failure, so the write may be tried again, only when the write surely did
  // not commit and never will.
  Result<Query_result> exec_once(const Context& ctx, std::string_view sql,
                                 std::span<const Param> params = {});
  // COPY schema.table (columns) FROM STDIN in text format; `copy_text` holds whole lines.
  // Returns the row count the server reports.
  Result<int64_t> copy_from(const Context& ctx, std::string_view schema, std::string_view table,
                            std::span<const std::string> columns, std::string_view copy_text);
  // The same with the text made chunk by chunk: `produce` appends whole lines to the chunk it is
  // given (emptied each time) and returns false with its last chunk. Each chunk goes out while
  // the next is made, and libpq never queues more than about one chunk.
  Result<int64_t> copy_from(const Context& ctx, std::string_view schema, std::string_view table,
                            std::span<const std::string> columns,
                            const std::function<bool(std::string& chunk)>& produce);
  // Takes a connection, opening one when none is idle, and gives it back: for the start of a run,
  // so that a crowded server is waited out (slot_wait) before the run's first bounded statement.
  Status wait_until_connected(const Context& ctx);
  // Waits until every connection in use is given back, then closes them all. Idempotent.
  void close();

  struct Impl;

 private:
  explicit Pool(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

using Pool_ptr = std::shared_ptr<Pool>;

// True when `e` tells that the server could not be reached or the connection was lost (the
// server ending the session included), rather than an error the server reported for the
// statement, a connect refused for the connection string's values (role, database, password, an
// option's value) or the caller's context ending. Such a statement may be tried again on a fresh
// connection.
bool is_connection_failure(const Error& e);

}  // namespace bc2pg::pg
