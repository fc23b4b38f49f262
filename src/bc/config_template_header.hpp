// The config_template_header table (BC table 8618): its record Config_template_header and its copier, staged
// in q.bc_config_template_header. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_TEMPLATE_HEADER(TABLE, F, K)                                 \
  TABLE(Config_template_header, config_template_header, 8618, "config_template_header") \
  F(Code, text)                                                                         \
  F(Description, text)                                                                  \
  F(Table_id, integer)                                                                  \
  F(Table_name, text)                                                                   \
  F(Table_caption, text)                                                                \
  F(Used_in_hierarchy, boolean)                                                         \
  K(Enabled, boolean, "enabled_1")                                                      \
  F(Instance_no_series, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_TEMPLATE_HEADER)
}  // namespace bc2pg
