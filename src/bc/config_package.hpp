// The config_package table (BC table 8623): its record Config_package and its copier, staged in
// q.bc_config_package. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for config_package with only F entries, starting with Code. The status and error
// fields Import_status, Apply_status, Import_error and Apply_error are text. The counters
// No_of_tables, No_of_records, No_of_errors and Min_count_for_async_import are integer, as is
// Processing_order. Product_version is text.
#define BC2PG_TABLE_CONFIG_PACKAGE(TABLE, F, K)                 \
  TABLE(Config_package, config_package, 8623, "config_package") \
  F(Code, text)                                                 \
  F(Package_name, text)                                         \
  F(Language_id, integer)                                       \
  F(No_of_tables, integer)                                      \
  F(Product_version, text)                                      \
  F(Exclude_config_tables, boolean)                             \
  F(Processing_order, integer)                                  \
  F(No_of_records, integer)                                     \
  F(No_of_errors, integer)                                      \
  F(Import_status, text)                                        \
  F(Apply_status, text)                                         \
  F(Min_count_for_async_import, integer)                        \
  F(Import_error, text)                                         \
  F(Apply_error, text)

namespace bc2pg {
// Handed over by name so BC2PG_DECLARE_TABLE can invoke the list with its own macros.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_PACKAGE)
}  // namespace bc2pg
