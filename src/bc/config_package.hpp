// The config_package table (BC table 8623): its record Config_package and its copier, staged in
// q.bc_config_package. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_PACKAGE(TABLE, F, K)                 \
  TABLE(Config_package, config_package, 8623, "config_package") \
  F(Code, Text)                                                 \
  F(Package_name, Text)                                         \
  F(Language_id, Integer)                                       \
  F(No_of_tables, Integer)                                      \
  F(Product_version, Text)                                      \
  F(Exclude_config_tables, Boolean)                             \
  F(Processing_order, Integer)                                  \
  F(No_of_records, Integer)                                     \
  F(No_of_errors, Integer)                                      \
  F(Import_status, Text)                                        \
  F(Apply_status, Text)                                         \
  F(Min_count_for_async_import, Integer)                        \
  F(Import_error, Text)                                         \
  F(Apply_error, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_PACKAGE)
}  // namespace bc2pg
