/*
 * Records a rejected row in etl.row_error and renders a server error report as one comma-separated
 * line. Handle_row_error puts PgError_to_string's rendering in the detail column when the error
 * carries a server report, and otherwise repeats the error's message there.
 */
#include "copier/pg_copier.hpp"

#include <string>

namespace bc2pg {

Status Pg_copier::Handle_row_error(const Context& ctx, const Error& err, std::string_view source_uid,
                                   std::string_view json_row_data) {
  static const std::string sql =
      "INSERT INTO etl.row_error\n\t(load_id, source_uid, error_summary, error_detail, "
      "row_content)\n\tVALUES ($1, "
      "$2, $3, $4, $5)";
  // With no pool the row cannot be recorded; the failure names the staging table instead.
  if (!Db) return fail("no connection pool for " + Db_table_name);
  const Pg_error_report* report = err.pg_report();
  // The parameters are in $1 to $5 order, and the load id is sent as decimal text.
  std::vector<pg::Param> params{std::to_string(Load_id), std::string(source_uid), err.message(),
                                report ? PgError_to_string(*report) : err.message(),
                                std::string(json_row_data)};
  auto done = Db->exec(ctx, sql, params);
  if (!done) return fail(done.error());
  return {};
}

std::string PgError_to_string(const Pg_error_report& r) {
  std::string out;
  auto item = [&](const char* label, const std::string& value) {
    if (value.empty()) return;
    out += label;
    out += value;
    out += ", ";
  };
  auto number = [&](const char* label, int32_t value) {
    out += label;
    out += std::to_string(value);
    out += ", ";
  };
  item("Severity: ", r.severity);
  // The unlocalized severity is added only when it differs, so the same value is not shown twice.
  if (r.severity_unlocalized != r.severity) item("SeverityUnlocalized: ", r.severity_unlocalized);
  item("Code: ", r.code);
  item("Message: ", r.message);
  item("Detail: ", r.detail);
  item("Hint: ", r.hint);
  if (r.position != 0) number("Position: ", r.position);
  // The internal position is shown only when it is set and is not the same as Position.
  if (r.internal_position != 0 && r.internal_position != r.position)
    number("InternalPosition: ", r.internal_position);
  item("InternalQuery: ", r.internal_query);
  item("Where: ", r.where);
  // When schema, table and column are all empty the result is "..", which is skipped. An empty
  // column leaves a trailing dot, so "q.bc_item." becomes "Table: q.bc_item"; anything else is
  // reported as a Column.
  std::string qualified = r.schema_name + "." + r.table_name + "." + r.column_name;
  if (qualified != "..") {
    if (qualified.back() == '.')
      item("Table: ", qualified.substr(0, qualified.size() - 1));
    else
      item("Column: ", qualified);
  }
  item("DataTypeName: ", r.data_type_name);
  item("ConstraintName: ", r.constraint_name);
  item("File: ", r.file);
  if (r.line != 0) number("Line: ", r.line);
  item("Routine: ", r.routine);
  // Drops the last separator; a report with no field set gives "".
  if (out.ends_with(", ")) out.resize(out.size() - 2);
  return out;
}

}  // namespace bc2pg
