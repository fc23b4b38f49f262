// The config_related_field table (BC table 8624): its record Config_related_field and its copier, staged in
// q.bc_config_related_field. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_RELATED_FIELD(TABLE, F, K)                             \
  TABLE(Config_related_field, config_related_field, 8624, "config_related_field") \
  F(Table_id, integer)                                                            \
  F(Field_id, integer)                                                            \
  F(Field_name, text)                                                             \
  F(Field_caption, text)                                                          \
  F(Relation_table_id, integer)                                                   \
  F(Relation_table_name, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_RELATED_FIELD)
}  // namespace bc2pg
