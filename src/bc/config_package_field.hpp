// The config_package_field table (BC table 8616): its record Config_package_field and its copier, staged in
// q.bc_config_package_field. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list with only F entries, led by Package_code, Table_id and Field_id. Eight flags are
// boolean, among them Validate_field, Include_field, Dimension, Primary_key and Auto_increment.
// Here Primary_key is a boolean flag, unlike the text Primary_key in company_information.
// Relation_table_id and Processing_order are integer, and the names, captions and Xml_field_name
// are text.
#define BC2PG_TABLE_CONFIG_PACKAGE_FIELD(TABLE, F, K)                             \
  TABLE(Config_package_field, config_package_field, 8616, "config_package_field") \
  F(Package_code, text)                                                           \
  F(Table_id, integer)                                                            \
  F(Field_id, integer)                                                            \
  F(Field_name, text)                                                             \
  F(Field_caption, text)                                                          \
  F(Validate_field, boolean)                                                      \
  F(Include_field, boolean)                                                       \
  F(Localize_field, boolean)                                                      \
  F(Relation_table_id, integer)                                                   \
  F(Relation_table_caption, text)                                                 \
  F(Dimension, boolean)                                                           \
  F(Primary_key, boolean)                                                         \
  F(Processing_order, integer)                                                    \
  F(Create_missing_codes, boolean)                                                \
  F(Mapping_exists, boolean)                                                      \
  F(Auto_increment, boolean)                                                      \
  F(Xml_field_name, text)

namespace bc2pg {
// Passed unexpanded so BC2PG_DECLARE_TABLE, and the .cpp's BC2PG_DEFINE_TABLE, read this same list
// with their own TABLE, F and K.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_PACKAGE_FIELD)
}  // namespace bc2pg
