// The config_template_line table (BC table 8619): its record Config_template_line and its copier, staged in
// q.bc_config_template_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list given whole to BC2PG_DECLARE_TABLE below and to BC2PG_DEFINE_TABLE in
// config_template_line.cpp. Because both take this one macro, a row added or retyped here reaches
// the declaration and the definition together. Every row is an F row and none uses K. Line_no,
// Field_id, Table_id and Language_id are integer, Mandatory and Skip_relation_check are boolean,
// and the rest are text. The rows expand in the order written.
#define BC2PG_TABLE_CONFIG_TEMPLATE_LINE(TABLE, F, K)                             \
  TABLE(Config_template_line, config_template_line, 8619, "config_template_line") \
  F(Data_template_code, text)                                                     \
  F(Line_no, integer)                                                             \
  F(Type, text)                                                                   \
  F(Field_id, integer)                                                            \
  F(Field_name, text)                                                             \
  F(Table_id, integer)                                                            \
  F(Table_name, text)                                                             \
  F(Template_code, text)                                                          \
  F(Template_description, text)                                                   \
  F(Mandatory, boolean)                                                           \
  F(Reference, text)                                                              \
  F(Default_value, text)                                                          \
  F(Table_caption, text)                                                          \
  F(Field_caption, text)                                                          \
  F(Skip_relation_check, boolean)                                                 \
  F(Language_id, integer)

namespace bc2pg {
// Declares inside bc2pg from the list above, and config_template_line.cpp defines from the same
// list.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_TEMPLATE_LINE)
}  // namespace bc2pg
