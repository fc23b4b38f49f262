// The config_package_record table (BC table 8614): its record Config_package_record and its copier, staged in
// q.bc_config_package_record. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_PACKAGE_RECORD(TABLE, F, K)                               \
  TABLE(Config_package_record, config_package_record, 8614, "config_package_record") \
  F(Package_code, text)                                                              \
  F(Table_id, integer)                                                               \
  F(No, integer)                                                                     \
  F(Invalid, boolean)                                                                \
  F(Parent_record_no, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_PACKAGE_RECORD)
}  // namespace bc2pg
