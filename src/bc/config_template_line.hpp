// The config_template_line table (BC table 8619): its record Config_template_line and its copier, staged in
// q.bc_config_template_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_TEMPLATE_LINE(TABLE, F, K)                             \
  TABLE(Config_template_line, config_template_line, 8619, "config_template_line") \
  F(Data_template_code, Text)                                                     \
  F(Line_no, Integer)                                                             \
  F(Type, Text)                                                                   \
  F(Field_id, Integer)                                                            \
  F(Field_name, Text)                                                             \
  F(Table_id, Integer)                                                            \
  F(Table_name, Text)                                                             \
  F(Template_code, Text)                                                          \
  F(Template_description, Text)                                                   \
  F(Mandatory, Boolean)                                                           \
  F(Reference, Text)                                                              \
  F(Default_value, Text)                                                          \
  F(Table_caption, Text)                                                          \
  F(Field_caption, Text)                                                          \
  F(Skip_relation_check, Boolean)                                                 \
  F(Language_id, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_TEMPLATE_LINE)
}  // namespace bc2pg
