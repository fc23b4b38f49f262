// The config_tmpl_selection_rules table (BC table 8620): its record Config_tmpl_selection_rules and its
// copier, staged in q.bc_config_tmpl_selection_rules. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_TMPL_SELECTION_RULES(TABLE, F, K)                                           \
  TABLE(Config_tmpl_selection_rules, config_tmpl_selection_rules, 8620, "config_tmpl_selection_rules") \
  F(Table_id, integer)                                                                                 \
  F(Template_code, text)                                                                               \
  F(Selection_criteria, bytes)                                                                         \
  F(Description, text)                                                                                 \
  K(Order_1, integer, "order")                                                                         \
  F(Page_id, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_TMPL_SELECTION_RULES)
}  // namespace bc2pg
