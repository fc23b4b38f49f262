// The config_package_filter table (BC table 8626): its record Config_package_filter and its copier, staged in
// q.bc_config_package_filter. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_PACKAGE_FILTER(TABLE, F, K)                               \
  TABLE(Config_package_filter, config_package_filter, 8626, "config_package_filter") \
  F(Package_code, text)                                                              \
  F(Table_id, integer)                                                               \
  F(Processing_rule_no, integer)                                                     \
  F(Field_id, integer)                                                               \
  F(Field_name, text)                                                                \
  F(Field_caption, text)                                                             \
  F(Field_filter, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_PACKAGE_FILTER)
}  // namespace bc2pg
