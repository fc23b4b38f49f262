// The load ledger: the run's connection pool and the ledger operations over the `etl`
// procedures and the tables' lake procedures. One Loader serves every thread of a run; it has
// no state besides the pool, and each operation is one statement on one pooled connection.
// Operations return the database's or the pool's error unchanged and log nothing.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "options/load_scope.hpp"
#include "pg/pg.hpp"
#include "platform/context.hpp"
#include "platform/error.hpp"
#include "platform/time.hpp"

namespace bc2pg {

// What a table's lake procedure reports back.
struct Lake_result {
  // Absent when the procedure returned NULL: a warehouse procedure may leave the flag unset,
  // so only an explicit false counts as "did not take the rows".
  std::optional<bool> successful;
  std::optional<std::string> error_summary;  // absent when the procedure returned NULL
};

struct Loader {
  pg::Pool_ptr Db;  // shared by the whole run; every table copier's Db is this pool

  // The table's prior modification time for the company at `uri_base` (one trailing "/"
  // removed before the call); absent when the ledger holds none.
  Result<std::optional<Timestamp>> Find_prior_modified_at(const Context& ctx, int64_t sink_table_id,
                                                          std::string_view uri_base) const;
  // Opens a load; returns the time the ledger reports (or absent) and the new load id.
  Result<std::pair<std::optional<Timestamp>, int64_t>> New_load_began(
      const Context& ctx, int64_t parent_load_id, std::optional<int64_t> sink_table_id, Load_Scope load_scope,
      std::optional<Timestamp> execution_start_at, std::optional<std::string> fetch_uri) const;
  // Opens the run's parent load; returns its load id.
  Result<int64_t> New_parent_load(const Context& ctx, Load_Scope load_scope) const;
  // Opens a table load that began at `execution_start_at`; returns its load id.
  Result<int64_t> New_load_began_earlier(const Context& ctx, int64_t parent_load_id, int64_t sink_table_id,
                                         Load_Scope load_scope, const Timestamp& execution_start_at,
                                         const std::string& fetch_uri,
                                         std::optional<Timestamp> prior_modified_at) const;
  // The same for a record that is written again after a lost connection: the load is opened at
  // most once, also when its reply is lost; the error is a connection failure only when nothing
  // was written.
  Result<int64_t> New_load_began_earlier_once(const Context& ctx, int64_t parent_load_id,
                                              int64_t sink_table_id, Load_Scope load_scope,
                                              const Timestamp& execution_start_at,
                                              const std::string& fetch_uri,
                                              std::optional<Timestamp> prior_modified_at) const;
  // Sets the load's staged-row count; a load id that matches no load is no error.
  Status Update_load_progress(const Context& ctx, int64_t load_id, int64_t rows_staged) const;
  // Calls <schema_name>.load_<load_table_name>; both names must be plain lower-case identifiers.
  Result<Lake_result> Load_lake_from_queue(const Context& ctx, std::string_view schema_name,
                                           std::string_view load_table_name, int64_t parent_load_id,
                                           int64_t load_id, Load_Scope load_scope,
                                           std::chrono::nanoseconds duration_fetch,
                                           std::chrono::nanoseconds duration_copy) const;
  // Ends the table load: "Success" with empty texts without `load_error`, else "Failed".
  Status End_load(const Context& ctx, int64_t load_id, int64_t rows_staged,
                  const std::optional<Error>& load_error) const;
  // Records a table that failed before its table load was opened; returns the load id. The
  // record is written at most once, also when its reply is lost; its error is a connection
  // failure only when nothing was written.
  Result<int64_t> New_load_with_error(const Context& ctx, int64_t parent_load_id, int64_t sink_table_id,
                                      Load_Scope load_scope, const Timestamp& execution_start_at,
                                      const std::string& fetch_uri,
                                      std::optional<Timestamp> prior_modified_at,
                                      std::chrono::nanoseconds duration_fetch, const Error& load_error) const;
  // Ends the run's parent load.
  Status End_parent_load(const Context& ctx, int64_t parent_load_id) const;
  // Waits for every connection in use to come back, then closes the pool.
  void Close();
};

// A Loader over a pool made from `conn_str`; fails when the string cannot be parsed.
// `settings` gives the pool's settings other than the four the ledger fixes.
Result<Loader> new_loader_from_conn_str(const Context& ctx, std::string_view conn_str,
                                        pg::Pool_settings settings = {});
// The run's pool: at most 10 connections, at least 2 kept, 3 hours lifetime, 30 minutes idle.
// Opens its connections in the background; fails only when `conn_str` cannot be parsed, and
// the error never shows the password.
Result<pg::Pool_ptr> New_connection_pool(const Context& ctx, std::string_view conn_str,
                                         pg::Pool_settings settings = {});

// (summary, detail): the detail is the error's whole text; the summary comes from the table of
// causes ("context deadline exceeded" anywhere, any case: "Load failed due to timeout"), else
// `default_summary`.
std::pair<std::string, std::string> Error_summary_and_detail(const Error& err,
                                                             std::string_view default_summary);

}  // namespace bc2pg
