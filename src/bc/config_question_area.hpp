// The config_question_area table (BC table 8611): its record Config_question_area and its copier, staged in
// q.bc_config_question_area. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_QUESTION_AREA(TABLE, F, K)                             \
  TABLE(Config_question_area, config_question_area, 8611, "config_question_area") \
  F(Questionnaire_code, text)                                                     \
  F(Code, text)                                                                   \
  F(Description, text)                                                            \
  F(Table_id, integer)                                                            \
  F(Table_name, text)                                                             \
  F(Table_caption, text)                                                          \
  F(No_of_questions, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_QUESTION_AREA)
}  // namespace bc2pg
