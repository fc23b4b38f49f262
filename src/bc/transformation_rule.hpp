// The transformation_rule table (BC table 1237): its record Transformation_rule and its copier, staged in
// q.bc_transformation_rule. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TRANSFORMATION_RULE(TABLE, F, K)                           \
  TABLE(Transformation_rule, transformation_rule, 1237, "transformation_rule") \
  F(Code, Text)                                                                \
  F(Description, Text)                                                         \
  F(Transformation_type, Text)                                                 \
  F(Find_value, Text)                                                          \
  F(Replace_value, Text)                                                       \
  F(Starting_text, Text)                                                       \
  F(Ending_text, Text)                                                         \
  F(Start_position, Integer)                                                   \
  F(Length, Integer)                                                           \
  F(Data_format, Text)                                                         \
  F(Data_formatting_culture, Text)                                             \
  F(Next_transformation_rule, Text)                                            \
  F(Table_id, Integer)                                                         \
  F(Table_caption, Text)                                                       \
  F(Source_field_id, Integer)                                                  \
  F(Source_field_caption, Text)                                                \
  F(Target_field_id, Integer)                                                  \
  F(Target_field_caption, Text)                                                \
  F(Field_lookup_rule, Text)                                                   \
  F(Precision, Number)                                                         \
  F(Direction, Text)                                                           \
  F(Extract_from_date_type, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TRANSFORMATION_RULE)
}  // namespace bc2pg
