// The config_package_data table (BC table 8615): its record Config_package_data and its copier, staged in
// q.bc_config_package_data. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_PACKAGE_DATA(TABLE, F, K)                           \
  TABLE(Config_package_data, config_package_data, 8615, "config_package_data") \
  F(Package_code, text)                                                        \
  F(Table_id, integer)                                                         \
  F(No, integer)                                                               \
  F(Field_id, integer)                                                         \
  F(Value, text)                                                               \
  F(Invalid, boolean)                                                          \
  F(Blob_value, bytes)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_PACKAGE_DATA)
}  // namespace bc2pg
