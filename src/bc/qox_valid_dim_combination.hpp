// The qox_valid_dim_combination table (BC table 54100): its record Qox_valid_dim_combination and its copier,
// staged in q.bc_qox_valid_dim_combination. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for the valid dimension combination record. In_effect_from_1 and In_effect_to_1 are K
// entries whose quoted names "in_effect_from" and "in_effect_to" omit the _1 suffix; both are
// date_only, while New_dim_set_defined_at is date_time. Eight dimension slots follow, each an
// integer Dimension_N_value_id then the text entries Dimension_N_value_code and Dimension_N_value.
// Dimension_set_id is written last, after Created_by and Modified_by. Any macro expanding the list
// visits it in that position, so it stays last in every expansion unless moved here.
#define BC2PG_TABLE_QOX_VALID_DIM_COMBINATION(TABLE, F, K)                                        \
  TABLE(Qox_valid_dim_combination, qox_valid_dim_combination, 54100, "qox_valid_dim_combination") \
  F(No, integer)                                                                                  \
  F(Dimension_codes, text)                                                                        \
  K(In_effect_from_1, date_only, "in_effect_from")                                                \
  K(In_effect_to_1, date_only, "in_effect_to")                                                    \
  F(New_dimension_set_id, integer)                                                                \
  F(New_dimension_codes, text)                                                                    \
  F(Dim_change_combination_no, integer)                                                           \
  F(New_dim_set_defined_at, date_time)                                                            \
  F(Dimension_1_value_id, integer)                                                                \
  F(Dimension_1_value_code, text)                                                                 \
  F(Dimension_1_value, text)                                                                      \
  F(Dimension_2_value_id, integer)                                                                \
  F(Dimension_2_value_code, text)                                                                 \
  F(Dimension_2_value, text)                                                                      \
  F(Dimension_3_value_id, integer)                                                                \
  F(Dimension_3_value_code, text)                                                                 \
  F(Dimension_3_value, text)                                                                      \
  F(Dimension_4_value_id, integer)                                                                \
  F(Dimension_4_value_code, text)                                                                 \
  F(Dimension_4_value, text)                                                                      \
  F(Dimension_5_value_id, integer)                                                                \
  F(Dimension_5_value_code, text)                                                                 \
  F(Dimension_5_value, text)                                                                      \
  F(Dimension_6_value_id, integer)                                                                \
  F(Dimension_6_value_code, text)                                                                 \
  F(Dimension_6_value, text)                                                                      \
  F(Dimension_7_value_id, integer)                                                                \
  F(Dimension_7_value_code, text)                                                                 \
  F(Dimension_7_value, text)                                                                      \
  F(Dimension_8_value_id, integer)                                                                \
  F(Dimension_8_value_code, text)                                                                 \
  F(Dimension_8_value, text)                                                                      \
  F(Created_by, text)                                                                             \
  F(Modified_by, text)                                                                            \
  F(Dimension_set_id, integer)

namespace bc2pg {
// Passed unexpanded to BC2PG_DECLARE_TABLE, which can then expand it with its own TABLE, F and K.
// The .cpp passes the same list to BC2PG_DEFINE_TABLE, so both see identical fields in identical
// order.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_VALID_DIM_COMBINATION)
}  // namespace bc2pg
