// The config_question table (BC table 8612): its record Config_question and its copier, staged in
// q.bc_config_question. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_QUESTION(TABLE, F, K)                   \
  TABLE(Config_question, config_question, 8612, "config_question") \
  F(Questionnaire_code, Text)                                      \
  F(Question_area_code, Text)                                      \
  F(No, Integer)                                                   \
  F(Question, Text)                                                \
  F(Answer_option, Text)                                           \
  F(Answer, Text)                                                  \
  F(Table_id, Integer)                                             \
  F(Field_id, Integer)                                             \
  F(Reference, Text)                                               \
  F(Question_origin, Text)                                         \
  F(Field_name, Text)                                              \
  F(Field_caption, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_QUESTION)
}  // namespace bc2pg
