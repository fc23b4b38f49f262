// bc_staging_ddl: the staging table q.bc_<table> and the lake procedure bc.load_<table> (which
// hands the load to etl.lake_finish) of every table copier, in registry order, as SQL.
//
//   bc_staging_ddl [FILE]
//
// Writes to FILE when given (the build makes staging_tables.sql so), else to standard output.
// FILE is written whole or not at all: a failed run leaves no half file for the build to take.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "conductor/copiers.hpp"
#include "copier/table.hpp"
#include "platform/log.hpp"
#include "tools/staging_ddl.hpp"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: bc_staging_ddl [FILE]\n";
    return 2;
  }
  // The registry logs its size on every build; the generator's output is the SQL alone, and only
  // warnings and errors reach standard error.
  bc2pg::log::set_min_level(bc2pg::log::Level::warn);
  std::string sql;
  for (const auto& copier : bc2pg::available_copiers(nullptr)) {
    const bc2pg::Table_def* table = bc2pg::table_def_of(*copier);
    if (!table) {
      std::cerr << "copier " << copier->Pg_copier_get().Api_name << " has no table definition\n";
      return 1;
    }
    sql += bc2pg::staging_ddl(*table);
  }
  if (argc == 1) {
    std::cout << sql;
    return std::cout.flush() ? 0 : 1;
  }
  const std::string path = argv[1];
  const std::string part = path + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out.write(sql.data(), static_cast<std::streamsize>(sql.size())) || !out.flush()) {
      std::cerr << "bc_staging_ddl: cannot write " << part << '\n';
      return 1;
    }
  }
  if (std::rename(part.c_str(), path.c_str()) != 0) {
    std::cerr << "bc_staging_ddl: cannot rename " << part << " to " << path << '\n';
    std::remove(part.c_str());
    return 1;
  }
  return 0;
}
