// The qox_valid_dim_combination table (BC table 54100): its record Qox_valid_dim_combination and its copier,
// staged in q.bc_qox_valid_dim_combination. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_QOX_VALID_DIM_COMBINATION(TABLE, F, K)                                        \
  TABLE(Qox_valid_dim_combination, qox_valid_dim_combination, 54100, "qox_valid_dim_combination") \
  F(No, Integer)                                                                                  \
  F(Dimension_codes, Text)                                                                        \
  K(In_effect_from_1, Date_only, "in_effect_from")                                                \
  K(In_effect_to_1, Date_only, "in_effect_to")                                                    \
  F(New_dimension_set_id, Integer)                                                                \
  F(New_dimension_codes, Text)                                                                    \
  F(Dim_change_combination_no, Integer)                                                           \
  F(New_dim_set_defined_at, Date_time)                                                            \
  F(Dimension_1_value_id, Integer)                                                                \
  F(Dimension_1_value_code, Text)                                                                 \
  F(Dimension_1_value, Text)                                                                      \
  F(Dimension_2_value_id, Integer)                                                                \
  F(Dimension_2_value_code, Text)                                                                 \
  F(Dimension_2_value, Text)                                                                      \
  F(Dimension_3_value_id, Integer)                                                                \
  F(Dimension_3_value_code, Text)                                                                 \
  F(Dimension_3_value, Text)                                                                      \
  F(Dimension_4_value_id, Integer)                                                                \
  F(Dimension_4_value_code, Text)                                                                 \
  F(Dimension_4_value, Text)                                                                      \
  F(Dimension_5_value_id, Integer)                                                                \
  F(Dimension_5_value_code, Text)                                                                 \
  F(Dimension_5_value, Text)                                                                      \
  F(Dimension_6_value_id, Integer)                                                                \
  F(Dimension_6_value_code, Text)                                                                 \
  F(Dimension_6_value, Text)                                                                      \
  F(Dimension_7_value_id, Integer)                                                                \
  F(Dimension_7_value_code, Text)                                                                 \
  F(Dimension_7_value, Text)                                                                      \
  F(Dimension_8_value_id, Integer)                                                                \
  F(Dimension_8_value_code, Text)                                                                 \
  F(Dimension_8_value, Text)                                                                      \
  F(Created_by, Text)                                                                             \
  F(Modified_by, Text)                                                                            \
  F(Dimension_set_id, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_VALID_DIM_COMBINATION)
}  // namespace bc2pg
