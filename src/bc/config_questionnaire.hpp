// The config_questionnaire table (BC table 8610): its record Config_questionnaire and its copier, staged in
// q.bc_config_questionnaire. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_QUESTIONNAIRE(TABLE, F, K)                             \
  TABLE(Config_questionnaire, config_questionnaire, 8610, "config_questionnaire") \
  F(Code, text)                                                                   \
  F(Description, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_QUESTIONNAIRE)
}  // namespace bc2pg
