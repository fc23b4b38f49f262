// The config_question table (BC table 8612): its record Config_question and its copier, staged in
// q.bc_config_question. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_QUESTION(TABLE, F, K)                   \
  TABLE(Config_question, config_question, 8612, "config_question") \
  F(Questionnaire_code, text)                                      \
  F(Question_area_code, text)                                      \
  F(No, integer)                                                   \
  F(Question, text)                                                \
  F(Answer_option, text)                                           \
  F(Answer, text)                                                  \
  F(Table_id, integer)                                             \
  F(Field_id, integer)                                             \
  F(Reference, text)                                               \
  F(Question_origin, text)                                         \
  F(Field_name, text)                                              \
  F(Field_caption, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_QUESTION)
}  // namespace bc2pg
