#include "tools/staging_ddl.hpp"

namespace bc2pg {

std::string staging_ddl(const Table_def& table) {
  // The names come from the tables' fixed declarations, never from outside input.
  const std::string name = table.Db_table_name;
  std::string sql = "CREATE TABLE IF NOT EXISTS q.bc_" + name + " (\n";
  for (const Field_def& f : table.fields) {
    sql += "  " + f.column() + ' ';
    sql += sql_type(f.kind);
    sql += ",\n";
  }
  sql += "  load_id bigint\n);\n";
  // The procedure runs with its owner's rights, on a fixed search path, so that the program's
  // login role needs the right to call it and no right on the staging table beyond INSERT.
  sql += "CREATE OR REPLACE PROCEDURE bc.load_" + name +
         "(IN p_load_scope smallint, IN p_parent_load_id bigint, IN p_duration_fetch interval, "
         "IN p_duration_copy interval, INOUT p_load_id bigint, OUT p_successful boolean, "
         "OUT p_error_summary text)\nLANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, "
         "pg_temp AS $$\nBEGIN\n  CALL etl.lake_finish('" +
         name +
         "', p_load_id, p_successful, p_error_summary, p_duration_fetch, p_duration_copy);\nEND\n$$;\n\n";
  return sql;
}

}  // namespace bc2pg
