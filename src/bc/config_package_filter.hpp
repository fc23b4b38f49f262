// The config_package_filter table (BC table 8626): its record Config_package_filter and its copier, staged in
// q.bc_config_package_filter. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_PACKAGE_FILTER(TABLE, F, K)                               \
  TABLE(Config_package_filter, config_package_filter, 8626, "config_package_filter") \
  F(Package_code, Text)                                                              \
  F(Table_id, Integer)                                                               \
  F(Processing_rule_no, Integer)                                                     \
  F(Field_id, Integer)                                                               \
  F(Field_name, Text)                                                                \
  F(Field_caption, Text)                                                             \
  F(Field_filter, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_PACKAGE_FILTER)
}  // namespace bc2pg
