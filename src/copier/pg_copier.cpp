#include "copier/pg_copier.hpp"

#include <string>

namespace bc2pg {

Status Pg_copier::Handle_row_error(const Context& ctx, const Error& err, std::string_view source_uid,
                                   std::string_view json_row_data) {
  static const std::string sql =
      "INSERT INTO etl.row_error\n\t(load_id, source_uid, error_summary, error_detail, "
      "row_content)\n\tVALUES ($1, "
      "$2, $3, $4, $5)";
  if (!Db) return fail("no connection pool for " + Db_table_name);
  const Pg_error_report* report = err.pg_report();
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
  item("Severity: ", r.Severity);
  if (r.Severity_unlocalized != r.Severity) item("SeverityUnlocalized: ", r.Severity_unlocalized);
  item("Code: ", r.Code);
  item("Message: ", r.Message);
  item("Detail: ", r.Detail);
  item("Hint: ", r.Hint);
  if (r.Position != 0) number("Position: ", r.Position);
  if (r.Internal_position != 0 && r.Internal_position != r.Position)
    number("InternalPosition: ", r.Internal_position);
  item("InternalQuery: ", r.Internal_query);
  item("Where: ", r.Where);
  std::string qualified = r.Schema_name + "." + r.Table_name + "." + r.Column_name;
  if (qualified != "..") {
    if (qualified.back() == '.')
      item("Table: ", qualified.substr(0, qualified.size() - 1));
    else
      item("Column: ", qualified);
  }
  item("DataTypeName: ", r.Data_type_name);
  item("ConstraintName: ", r.Constraint_name);
  item("File: ", r.File);
  if (r.Line != 0) number("Line: ", r.Line);
  item("Routine: ", r.Routine);
  if (out.ends_with(", ")) out.resize(out.size() - 2);
  return out;
}

}  // namespace bc2pg
