// The config_related_table table (BC table 8625): its record Config_related_table and its copier, staged in
// q.bc_config_related_table. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_RELATED_TABLE(TABLE, F, K)                             \
  TABLE(Config_related_table, config_related_table, 8625, "config_related_table") \
  F(Table_id, integer)                                                            \
  F(Relation_table_id, integer)                                                   \
  F(Relation_table_name, text)                                                    \
  F(Related_fields, integer)                                                      \
  F(In_worksheet, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_RELATED_TABLE)
}  // namespace bc2pg
