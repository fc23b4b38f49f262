// The config_package_field table (BC table 8616): its record Config_package_field and its copier, staged in
// q.bc_config_package_field. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_PACKAGE_FIELD(TABLE, F, K)                             \
  TABLE(Config_package_field, config_package_field, 8616, "config_package_field") \
  F(Package_code, Text)                                                           \
  F(Table_id, Integer)                                                            \
  F(Field_id, Integer)                                                            \
  F(Field_name, Text)                                                             \
  F(Field_caption, Text)                                                          \
  F(Validate_field, Boolean)                                                      \
  F(Include_field, Boolean)                                                       \
  F(Localize_field, Boolean)                                                      \
  F(Relation_table_id, Integer)                                                   \
  F(Relation_table_caption, Text)                                                 \
  F(Dimension, Boolean)                                                           \
  F(Primary_key, Boolean)                                                         \
  F(Processing_order, Integer)                                                    \
  F(Create_missing_codes, Boolean)                                                \
  F(Mapping_exists, Boolean)                                                      \
  F(Auto_increment, Boolean)                                                      \
  F(Xml_field_name, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_PACKAGE_FIELD)
}  // namespace bc2pg
