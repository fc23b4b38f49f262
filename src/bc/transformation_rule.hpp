// The transformation_rule table (BC table 1237): its record Transformation_rule and its copier, staged in
// q.bc_transformation_rule. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Row list with F rows only, expanded in the written order. Start_position, Length, Table_id,
// Source_field_id and Target_field_id are integer. Precision is the only number row. Every other
// row is tagged text, including Next_transformation_rule, Field_lookup_rule, Direction and
// Data_formatting_culture.
#define BC2PG_TABLE_TRANSFORMATION_RULE(TABLE, F, K)                           \
  TABLE(Transformation_rule, transformation_rule, 1237, "transformation_rule") \
  F(Code, text)                                                                \
  F(Description, text)                                                         \
  F(Transformation_type, text)                                                 \
  F(Find_value, text)                                                          \
  F(Replace_value, text)                                                       \
  F(Starting_text, text)                                                       \
  F(Ending_text, text)                                                         \
  F(Start_position, integer)                                                   \
  F(Length, integer)                                                           \
  F(Data_format, text)                                                         \
  F(Data_formatting_culture, text)                                             \
  F(Next_transformation_rule, text)                                            \
  F(Table_id, integer)                                                         \
  F(Table_caption, text)                                                       \
  F(Source_field_id, integer)                                                  \
  F(Source_field_caption, text)                                                \
  F(Target_field_id, integer)                                                  \
  F(Target_field_caption, text)                                                \
  F(Field_lookup_rule, text)                                                   \
  F(Precision, number)                                                         \
  F(Direction, text)                                                           \
  F(Extract_from_date_type, text)

namespace bc2pg {
// Passes the list by name so the declaring macro expands it inside bc2pg with its own TABLE, F and
// K.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TRANSFORMATION_RULE)
}  // namespace bc2pg
