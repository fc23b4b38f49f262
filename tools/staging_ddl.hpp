// The staging table q.bc_<table> and the lake procedure bc.load_<table> of one table, as SQL,
// from its field table. Used by the bc_staging_ddl generator (the installed staging_tables.sql)
// and by tests that declare test tables. Pure: safe from any thread.
#pragma once

#include <string>

#include "copier/table.hpp"

namespace bc2pg {

// "CREATE TABLE IF NOT EXISTS q.bc_<table> (...); CREATE OR REPLACE PROCEDURE ...".
std::string staging_ddl(const Table_def& table);

}  // namespace bc2pg
