// The copier base embedded in every table copier, and the interface through which the table
// sync, the conductor and the registry drive a copier. A copier is used by one thread at a
// time; copiers share nothing but the connection pool.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "options/load_scope.hpp"
#include "page/load_rows_result.hpp"
#include "pg/pg.hpp"
#include "platform/context.hpp"
#include "platform/error.hpp"
#include "platform/time.hpp"

namespace bc2pg {

// The memory of a copier's pages (page/page_text.hpp), which the interface only hands over.
struct Page_memory;

struct Pg_schema_table {
  std::string schema;  // "q"
  std::string table;   // "bc_" + Db_table_name
};

struct Pg_copier {
  int64_t Source_table_id = 0;            // the negative of the BC table number
  int64_t Sink_table_id = 0;              // the BC table number: the table's key in the ledger
  std::string Db_table_name;              // staging table name without "bc_"
  std::string Api_name;                   // the entity set's name in the BC API
  Pg_schema_table Schema_table;           // q.bc_<Db_table_name>
  std::vector<std::string> Column_names;  // record columns in field order, then "load_id"
  pg::Pool_ptr Db;                        // the loader's pool, shared
  std::string Insert_sql;
  std::optional<Timestamp> Prior_modified_at;
  std::optional<int64_t> Prior_load_id;  // always absent
  int64_t Parent_load_id = 0;
  int64_t Load_id = 0;
  // A failed attempt of this table was written to the ledger by this run, under its parent load:
  // a later attempt that succeeds without rows then records its success (the table sync).
  bool Failed_attempt_recorded = false;
  Load_Scope Load_scope = Load_Scope::LOAD_SCOPE_UNSPECIFIED;
  Load_Scope Preferred_load_scope = Load_Scope::LOAD_SCOPE_UNSPECIFIED;
  std::optional<int64_t> Row_count;  // always absent
  std::string Next_uri;
  std::vector<Error> Errors;

  // Records one rejected row in etl.row_error under `ctx`; returns the recording's error.
  Status Handle_row_error(const Context& ctx, const Error& err, std::string_view source_uid,
                          std::string_view json_row_data);
};

class Pg_copier_interface {
 public:
  virtual ~Pg_copier_interface() = default;
  // Drops the page in hand (Rows) and nothing else.
  virtual void Close() = 0;
  // One bulk COPY of Rows; the rows the server reports copied, and the COPY's error.
  virtual std::pair<int64_t, std::optional<Error>> Copy_using_pg(const Context& ctx) = 0;
  // COPY, else one INSERT per row with each rejected row recorded; rows staged and the
  // page's errors (empty when the COPY went through).
  virtual std::pair<int64_t, std::vector<Error>> Copy_using_pg_fallback_insert_each(const Context& ctx) = 0;
  // Decodes a cleaned page into Rows; on failure Rows keeps the previous page.
  virtual Load_rows_result Load_rows(std::string_view page) = 0;
  // Load_rows in two halves, for a page pipeline that decodes the next page on another thread
  // while Rows is staged. decode_ahead reads a page as fetched, applying the clean-up's rules
  // while it decodes (what Load_rows gives for the cleaned page, in one read), into a page held
  // apart from Rows, and touches nothing that the staging calls read; it is begin_ahead, one
  // feed_ahead of the whole page and end_ahead. Errors of the clean-up come back as the clean-up
  // gives them. take_ahead, called once no decode_ahead runs, makes the page that the last
  // successful decode_ahead decoded the page in hand, as Load_rows would have.
  virtual Load_rows_result decode_ahead(std::string_view page) = 0;
  // decode_ahead for a body read as it arrives: begin_ahead starts the page, feed_ahead takes the
  // body's bytes in order, in chunks of any size (with the body's announced length, 0 when not
  // known, which sizes the page's memory at once), and end_ahead, once the body has ended, gives
  // what decode_ahead gives for the whole body. Only the record not yet complete is held of the
  // body; nothing of the page is kept when it fails.
  virtual void begin_ahead() = 0;
  virtual void feed_ahead(std::string_view bytes, size_t announced = 0) = 0;
  virtual Load_rows_result end_ahead() = 0;
  virtual void take_ahead() = 0;
  // Exchanges the memory of the copier's pages with `memory`, emptied both ways: called once as a
  // sync begins and once more after its Close, so that the thread's memory serves each table in turn.
  virtual void swap_page_memory(Page_memory& memory) = 0;
  // The embedded base itself, for reading and writing its fields.
  virtual Pg_copier& Pg_copier_get() = 0;
  // Appends `errors` to the base's Errors.
  virtual void Track_errors(const std::vector<Error>& errors) = 0;
};

// Renders a server error report as "Severity: ERROR, Code: 42P01, ..." ("" when no field is set).
std::string PgError_to_string(const Pg_error_report& report);

}  // namespace bc2pg
