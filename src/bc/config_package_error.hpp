// The config_package_error table (BC table 8617): its record Config_package_error and its copier, staged in
// q.bc_config_package_error. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_PACKAGE_ERROR(TABLE, F, K)                             \
  TABLE(Config_package_error, config_package_error, 8617, "config_package_error") \
  F(Package_code, text)                                                           \
  F(Table_id, integer)                                                            \
  F(Record_no, integer)                                                           \
  F(Field_id, integer)                                                            \
  F(Field_name, text)                                                             \
  F(Error_text, text)                                                             \
  F(Field_caption, text)                                                          \
  F(Error_type, text)                                                             \
  F(Record_id, text)                                                              \
  F(Table_caption, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_PACKAGE_ERROR)
}  // namespace bc2pg
