// The config_package_error table (BC table 8617): its record Config_package_error and its copier, staged in
// q.bc_config_package_error. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_PACKAGE_ERROR(TABLE, F, K)                             \
  TABLE(Config_package_error, config_package_error, 8617, "config_package_error") \
  F(Package_code, Text)                                                           \
  F(Table_id, Integer)                                                            \
  F(Record_no, Integer)                                                           \
  F(Field_id, Integer)                                                            \
  F(Field_name, Text)                                                             \
  F(Error_text, Text)                                                             \
  F(Field_caption, Text)                                                          \
  F(Error_type, Text)                                                             \
  F(Record_id, Text)                                                              \
  F(Table_caption, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_PACKAGE_ERROR)
}  // namespace bc2pg
