/*
 * Runs the load ledger's statements. Each method sends one CALL or UPDATE on the shared pool
 * through exec or exec_once, then checks the reply's shape with one_row and reads its columns with
 * read_time or read_id. Every parameter goes as text, or as NULL when absent, built by small
 * converters. Only the lake call puts names into a statement's text, and only after
 * is_plain_identifier accepts them. New_load_began_earlier_once and New_load_with_error use
 * exec_once, and the other calls use exec. Failure texts name the procedure, and errors from the
 * pool come back unchanged.
 */
#include "ledger/loader.hpp"

#include <charconv>
#include <vector>

#include "platform/text.hpp"

namespace bc2pg {

namespace {

using Row = std::vector<std::optional<std::string>>;

// These converters turn values into the text parameters the statements take; a scope goes as its
// enum's integer value.
std::string number(int64_t v) { return std::to_string(v); }
std::string scope_number(Load_Scope s) { return std::to_string(static_cast<int>(s)); }
// Truncates to whole microseconds, so 1.5 ms becomes "1500 microseconds" and 999 ns becomes "0
// microseconds", a form a PostgreSQL interval accepts.
std::string interval(std::chrono::nanoseconds d) {
  return std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(d).count()) + " microseconds";
}
// An absent time becomes a NULL parameter, and a present one becomes its RFC 3339 text.
pg::Param time_param(const std::optional<Timestamp>& t) { return t ? pg::Param(t->rfc3339()) : pg::Param(); }

Result<pg::Query_result> exec(const pg::Pool_ptr& db, const Context& ctx, std::string_view sql,
                              const std::vector<pg::Param>& params) {
  // A Loader with no pool fails every call with this error instead of dereferencing the null
  // pointer.
  if (!db) return fail("the loader has no connection pool");
  return db->exec(ctx, sql, params);
}

// For a write that adds a record: made at most once, also when its reply is lost.
Result<pg::Query_result> exec_once(const pg::Pool_ptr& db, const Context& ctx, std::string_view sql,
                                   const std::vector<pg::Param>& params) {
  if (!db) return fail("the loader has no connection pool");
  return db->exec_once(ctx, sql, params);
}

// The one result row of a CALL with exactly `columns` output values.
Result<Row> one_row(const std::string& procedure, pg::Query_result result, size_t columns) {
  if (result.rows.empty()) return fail(procedure + " returned no row");
  if (result.rows.size() != 1)
    return fail(procedure + " returned " + std::to_string(result.rows.size()) + " rows");
  if (result.rows[0].size() != columns)
    return fail(procedure + " returned " + std::to_string(result.rows[0].size()) + " columns, expected " +
                std::to_string(columns));
  return std::move(result.rows[0]);
}

Result<std::optional<Timestamp>> read_time(const std::string& procedure,
                                           const std::optional<std::string>& v) {
  // A NULL column is no error here: it means the ledger holds no time.
  if (!v) return std::optional<Timestamp>();
  auto t = Timestamp::parse_pg(*v);
  if (!t)
    return fail(
        Error::wrap(procedure + " returned a time that cannot be read: " + t.error().message(), t.error()));
  return std::optional<Timestamp>(*t);
}

Result<int64_t> read_id(const std::string& procedure, const std::optional<std::string>& v) {
  if (!v) return fail(procedure + " returned no load id");
  int64_t id = 0;
  // The whole text must be a decimal int64. "42" passes, while "42 ", "" and values beyond the
  // int64 range fail, and the failure shows the text.
  auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), id);
  if (ec != std::errc() || end != v->data() + v->size())
    return fail(procedure + " returned the load id " + *v);
  return id;
}

// A plain lower-case SQL identifier: the only names allowed into a statement's text.
bool is_plain_identifier(std::string_view name) {
  // 63 bytes is PostgreSQL's default identifier length limit. A leading digit, any upper-case
  // letter, a quote or any other byte is refused, so the name can be put in quotes without
  // escaping.
  if (name.empty() || name.size() > 63) return false;
  if (!(name[0] == '_' || (name[0] >= 'a' && name[0] <= 'z'))) return false;
  for (char ch : name)
    if (!(ch == '_' || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'))) return false;
  return true;
}

}  // namespace

Result<std::optional<Timestamp>> Loader::Find_prior_modified_at(const Context& ctx, int64_t sink_table_id,
                                                                std::string_view uri_base) const {
  // Only one trailing slash is removed, so a base ending in two slashes keeps one.
  if (uri_base.ends_with('/')) uri_base.remove_suffix(1);
  static const std::string proc = "etl.find_prior_modified_at";
  // The trailing NULL fills the procedure's output argument; CALL returns the output values as its
  // single row, here with one column.
  auto r = exec(Db, ctx, "CALL etl.find_prior_modified_at($1, $2, NULL)",
                {number(sink_table_id), std::string(uri_base)});
  if (!r) return fail(r.error());
  auto row = one_row(proc, std::move(*r), 1);
  if (!row) return fail(row.error());
  return read_time(proc, (*row)[0]);
}

Result<std::pair<std::optional<Timestamp>, int64_t>> Loader::New_load_began(
    const Context& ctx, int64_t parent_load_id, std::optional<int64_t> sink_table_id, Load_Scope load_scope,
    std::optional<Timestamp> execution_start_at, std::optional<std::string> fetch_uri) const {
  static const std::string proc = "etl.load_began";
  // Column 0 of the reply is the prior time and column 1 is the new load id. An absent sink table,
  // start time or fetch URI goes as NULL.
  auto r = exec(Db, ctx, "CALL etl.load_began($1, $2, $3, $4, $5, NULL, NULL)",
                {number(parent_load_id), sink_table_id ? pg::Param(number(*sink_table_id)) : pg::Param(),
                 scope_number(load_scope), time_param(execution_start_at), std::move(fetch_uri)});
  if (!r) return fail(r.error());
  auto row = one_row(proc, std::move(*r), 2);
  if (!row) return fail(row.error());
  auto prior = read_time(proc, (*row)[0]);
  if (!prior) return fail(prior.error());
  auto id = read_id(proc, (*row)[1]);
  if (!id) return fail(id.error());
  return std::pair{*prior, *id};
}

Result<int64_t> Loader::New_parent_load(const Context& ctx, Load_Scope load_scope) const {
  // Parent id 0 and a NULL table, start time and URI are passed for the run's parent load, and
  // only the returned id is kept.
  auto r = New_load_began(ctx, 0, std::nullopt, load_scope, std::nullopt, std::nullopt);
  if (!r) return fail(r.error());
  return r->second;
}

namespace {

using Exec = Result<pg::Query_result> (*)(const pg::Pool_ptr&, const Context&, std::string_view,
                                          const std::vector<pg::Param>&);

// Serves both public variants, which differ only in whether `run` is exec or exec_once. The id is
// read from the second output column, and the first column is not read.
Result<int64_t> load_began_earlier(Exec run, const pg::Pool_ptr& db, const Context& ctx,
                                   int64_t parent_load_id, int64_t sink_table_id, Load_Scope load_scope,
                                   const Timestamp& execution_start_at, const std::string& fetch_uri,
                                   std::optional<Timestamp> prior_modified_at) {
  static const std::string proc = "etl.load_began_earlier";
  auto r = run(db, ctx, "CALL etl.load_began_earlier($1, $2, $3, $4, $5, $6, NULL)",
               {number(parent_load_id), number(sink_table_id), scope_number(load_scope),
                execution_start_at.rfc3339(), fetch_uri, time_param(prior_modified_at)});
  if (!r) return fail(r.error());
  auto row = one_row(proc, std::move(*r), 2);
  if (!row) return fail(row.error());
  return read_id(proc, (*row)[1]);
}

}  // namespace

Result<int64_t> Loader::New_load_began_earlier(const Context& ctx, int64_t parent_load_id,
                                               int64_t sink_table_id, Load_Scope load_scope,
                                               const Timestamp& execution_start_at,
                                               const std::string& fetch_uri,
                                               std::optional<Timestamp> prior_modified_at) const {
  return load_began_earlier(exec, Db, ctx, parent_load_id, sink_table_id, load_scope, execution_start_at,
                            fetch_uri, prior_modified_at);
}

Result<int64_t> Loader::New_load_began_earlier_once(const Context& ctx, int64_t parent_load_id,
                                                    int64_t sink_table_id, Load_Scope load_scope,
                                                    const Timestamp& execution_start_at,
                                                    const std::string& fetch_uri,
                                                    std::optional<Timestamp> prior_modified_at) const {
  return load_began_earlier(exec_once, Db, ctx, parent_load_id, sink_table_id, load_scope, execution_start_at,
                            fetch_uri, prior_modified_at);
}

Status Loader::Update_load_progress(const Context& ctx, int64_t load_id, int64_t rows_staged) const {
  auto r = exec(Db, ctx, "UPDATE etl.load SET rows_staged = $1, updated_at = NOW() WHERE load_id = $2",
                {number(rows_staged), number(load_id)});
  if (!r) return fail(r.error());
  return {};
}

Result<Lake_result> Loader::Load_lake_from_queue(const Context& ctx, std::string_view schema_name,
                                                 std::string_view load_table_name, int64_t parent_load_id,
                                                 int64_t load_id, Load_Scope load_scope,
                                                 std::chrono::nanoseconds duration_fetch,
                                                 std::chrono::nanoseconds duration_copy) const {
  // The procedure's name is the one part of a statement formed from names, so only names
  // that cannot change the statement are let in, and they go in quoted.
  if (!is_plain_identifier(schema_name))
    return fail("invalid lake procedure schema name: " + std::string(schema_name));
  // The "load_" prefix counts against the 63-byte limit, so a 58-byte table name gives a 63-byte
  // procedure name and passes, while a 59-byte name fails.
  std::string procedure_name = "load_" + std::string(load_table_name);
  if (!is_plain_identifier(load_table_name) || !is_plain_identifier(procedure_name))
    return fail("invalid lake procedure table name: " + std::string(load_table_name));
  std::string proc = std::string(schema_name) + "." + procedure_name;
  // The names go in double quotes; since they are already lower case, quoting does not change
  // which procedure PostgreSQL finds.
  std::string sql =
      "CALL \"" + std::string(schema_name) + "\".\"" + procedure_name + "\"($1, $2, $3, $4, $5, NULL, NULL)";
  auto r = exec(Db, ctx, sql,
                {scope_number(load_scope), number(parent_load_id), interval(duration_fetch),
                 interval(duration_copy), number(load_id)});
  if (!r) return fail(r.error());
  auto row = one_row(proc, std::move(*r), 3);
  if (!row) return fail(row.error());
  Lake_result out;
  // The reply's first column is not read. The flag is true only for the text "t", PostgreSQL's
  // text for true; any other text makes it false, and NULL leaves it absent.
  if ((*row)[1]) out.successful = *(*row)[1] == "t";
  out.error_summary = (*row)[2];
  return out;
}

Status Loader::End_load(const Context& ctx, int64_t load_id, int64_t rows_staged,
                        const std::optional<Error>& load_error) const {
  // On success the summary and detail stay empty strings and are sent as empty texts.
  std::string result = "Success", summary, detail;
  if (load_error) {
    result = "Failed";
    std::tie(summary, detail) = Error_summary_and_detail(*load_error, "Error loading spreadsheet");
  }
  // The NULLs fill the procedure's other arguments, which this call leaves unset; only the load
  // id, result, staged rows, summary and detail are passed.
  auto r = exec(
      Db, ctx,
      "CALL etl.load_ended($1, $2, NULL, NULL, NULL, $3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, $4, $5)",
      {number(load_id), result, number(rows_staged), summary, detail});
  if (!r) return fail(r.error());
  return {};
}

Result<int64_t> Loader::New_load_with_error(const Context& ctx, int64_t parent_load_id, int64_t sink_table_id,
                                            Load_Scope load_scope, const Timestamp& execution_start_at,
                                            const std::string& fetch_uri,
                                            std::optional<Timestamp> prior_modified_at,
                                            std::chrono::nanoseconds duration_fetch,
                                            const Error& load_error) const {
  static const std::string proc = "etl.load_with_error";
  // The default summary applies unless the error text names a known cause.
  auto [summary, detail] =
      Error_summary_and_detail(load_error, "Load failed before first data chunk available");
  // Goes through exec_once because this call adds a load record, and repeating it after a lost
  // reply would add a second one.
  auto r = exec_once(
      Db, ctx, "CALL etl.load_with_error($1, $2, $3, $4, $5, $6, $7, $8, $9, NULL)",
      {number(parent_load_id), number(sink_table_id), scope_number(load_scope), execution_start_at.rfc3339(),
       fetch_uri, time_param(prior_modified_at), interval(duration_fetch), summary, detail});
  if (!r) return fail(r.error());
  auto row = one_row(proc, std::move(*r), 1);
  if (!row) return fail(row.error());
  return read_id(proc, (*row)[0]);
}

Status Loader::End_parent_load(const Context& ctx, int64_t parent_load_id) const {
  auto r = exec(Db, ctx, "CALL etl.parent_load_ended($1)", {number(parent_load_id)});
  if (!r) return fail(r.error());
  return {};
}

void Loader::Close() {
  // A Loader without a pool has nothing to close.
  if (Db) Db->close();
}

Result<pg::Pool_ptr> New_connection_pool(const Context& ctx, std::string_view conn_str,
                                         pg::Pool_settings settings) {
  // These four values override whatever the caller's settings hold; the other settings pass
  // through unchanged.
  settings.max_connections = 10;
  settings.min_connections = 2;
  settings.max_lifetime = std::chrono::hours(3);
  settings.max_idle = std::chrono::minutes(30);
  return pg::Pool::create(ctx, conn_str, settings);
}

Result<Loader> new_loader_from_conn_str(const Context& ctx, std::string_view conn_str,
                                        pg::Pool_settings settings) {
  auto pool = New_connection_pool(ctx, conn_str, settings);
  if (!pool) return fail(pool.error());
  return Loader{*pool};
}

std::pair<std::string, std::string> Error_summary_and_detail(const Error& err,
                                                             std::string_view default_summary) {
  struct Cause {
    std::string_view sought;
    std::string_view summary;
  };
  // Causes are checked in order and the first match wins. The search runs on a lower-cased copy,
  // so "Context Deadline Exceeded" also matches, while the detail keeps the original case.
  static constexpr Cause causes[] = {
      {"context deadline exceeded", "Load failed due to timeout"},
  };
  const std::string& detail = err.message();
  std::string lower;
  assign_ascii_lower(lower, detail);
  for (const auto& c : causes)
    if (lower.find(c.sought) != std::string::npos) return {std::string(c.summary), detail};
  return {std::string(default_summary), detail};
}

}  // namespace bc2pg
