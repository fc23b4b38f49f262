// The config_table_processing_rule table (BC table 8631): its record Config_table_processing_rule and its
// copier, staged in q.bc_config_table_processing_rule. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_TABLE_PROCESSING_RULE(TABLE, F, K)                                             \
  TABLE(Config_table_processing_rule, config_table_processing_rule, 8631, "config_table_processing_rule") \
  F(Package_code, text)                                                                                   \
  F(Table_id, integer)                                                                                    \
  F(Rule_no, integer)                                                                                     \
  K(Action, text, "action_1")                                                                             \
  F(Custom_processing_codeunit_id, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_TABLE_PROCESSING_RULE)
}  // namespace bc2pg
