/*
 * Derives a table's SQL text and messages from its definition: each field's staging column and
 * page key, the column list with load_id added, the parameterised INSERT, the three per-table
 * error messages, and each field kind's PostgreSQL type and written name. Insert_sql builds on
 * Column_names, so its placeholders match the columns one for one, with load_id last.
 */
#include "page/table_def.hpp"

namespace bc2pg {

namespace {

// The staging column of a field name ("Entry_no" -> "entry_no").
std::string column_of(const char* name) {
  std::string column(name);
  // Only an ASCII upper-case first letter is lowered and the rest is kept as written; an empty
  // name gives an empty column.
  if (!column.empty() && column[0] >= 'A' && column[0] <= 'Z')
    column[0] = static_cast<char>(column[0] - 'A' + 'a');
  return column;
}

}  // namespace

std::string Field_def::column() const { return column_of(name); }

// A null key means the page member has the same name as the staging column.
std::string Field_def::api_key() const { return key ? std::string(key) : column(); }

std::vector<std::string> Table_def::Column_names() const {
  std::vector<std::string> columns;
  // One more slot for the trailing "load_id".
  columns.reserve(fields.size() + 1);
  for (const Field_def& f : fields) columns.push_back(f.column());
  columns.emplace_back("load_id");
  return columns;
}

std::string Table_def::Insert_sql() const {
  std::vector<std::string> columns = Column_names();
  std::string sql = "\nINSERT INTO q.bc_";
  sql += Db_table_name;
  sql += " (";
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i) sql += ", ";
    sql += columns[i];
  }
  sql += ") \nVALUES \n(";
  // Placeholders are numbered from 1: a table with three fields has four columns and gets "($1,
  // $2, $3, $4)".
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i) sql += ", ";
    sql += '$';
    sql += std::to_string(i + 1);
  }
  sql += ')';
  return sql;
}

std::string Table_def::copy_message() const {
  // The record name is pluralised by adding "s" ("Gl_entry" gives "Gl_entrys"), and "%w" is kept
  // for a later formatter.
  return std::string("failed ") + record_name + "s Copy_using_pg: %w";
}

std::string Table_def::row_message() const {
  return std::string("failed to insert row into q.bc_") + Db_table_name + ": %w";
}

std::string Table_def::row_recording_message() const {
  return std::string(Db_table_name) + " Handle_row_error failed: %w, source_uid: %s, j_row_data: %s";
}

std::string_view sql_type(Field_kind kind) {
  switch (kind) {
    case Field_kind::text:
    case Field_kind::date_only:
    case Field_kind::time_only:
    case Field_kind::common_text:
      return "text";
    case Field_kind::number:
      return "double precision";
    case Field_kind::boolean:
      return "boolean";
    case Field_kind::integer:
      return "bigint";
    case Field_kind::date_time:
    case Field_kind::common_date_time:
      return "timestamptz";
    case Field_kind::bytes:
      return "bytea";
  }
  // Reached only for a value outside the enumerators, which falls back to "text".
  return "text";
}

std::string_view kind_name(Field_kind kind) {
  switch (kind) {
    case Field_kind::text:
    // The common kinds share the names of their optional counterparts.
    case Field_kind::common_text:
      return "text";
    case Field_kind::number:
      return "number";
    case Field_kind::boolean:
      return "boolean";
    case Field_kind::integer:
      return "integer";
    case Field_kind::date_time:
    case Field_kind::common_date_time:
      return "date-time";
    case Field_kind::date_only:
      return "Date_only";
    case Field_kind::time_only:
      return "Time_only";
    case Field_kind::bytes:
      return "bytes";
  }
  return "text";
}

}  // namespace bc2pg
