// Writes, for every table copier, its staging table q.bc_<table> and its lake procedure
// bc.load_<table> (which hands the load to etl.lake_finish), as SQL on standard output.
// A test-support tool: `bc_staging_ddl | psql -d bc2pg`.
#include <iostream>

#include "conductor/copiers.hpp"
#include "copier/table.hpp"
#include "support/staging_ddl.hpp"

int main() {
  // Every table the registry knows, in registry order.
  for (const auto& copier : bc2pg::available_copiers(nullptr)) {
    const bc2pg::Table_def* table = bc2pg::Table_def_of(*copier);
    if (!table) {
      std::cerr << "copier " << copier->Pg_copier_get().Api_name << " has no table definition\n";
      return 1;
    }
    std::cout << bc2pg::testing::staging_ddl(*table);
  }
  return 0;
}
