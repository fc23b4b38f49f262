// The qox_missing_dim_set table (BC table 54102): its record Qox_missing_dim_set and its copier, staged in
// q.bc_qox_missing_dim_set. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_QOX_MISSING_DIM_SET(TABLE, F, K)                            \
  TABLE(Qox_missing_dim_set, qox_missing_dim_set, 54102, "qox_missing_dim_set") \
  F(No, Integer)                                                                \
  F(Dim_change_combination_no, Integer)                                         \
  F(Dim_values, Text)                                                           \
  F(Missing_status, Text)                                                       \
  K(In_effect_from_1, Date_only, "in_effect_from")                              \
  F(Added_dimension_set_id, Integer)                                            \
  F(Added_dim_set_at, Date_time)                                                \
  F(Dimension_1_value_code, Text)                                               \
  F(Dimension_1_value, Text)                                                    \
  F(Dimension_1, Text)                                                          \
  F(Dimension_2_value_code, Text)                                               \
  F(Dimension_2_value, Text)                                                    \
  F(Dimension_2, Text)                                                          \
  F(Dimension_3_value_code, Text)                                               \
  F(Dimension_3_value, Text)                                                    \
  F(Dimension_3, Text)                                                          \
  F(Dimension_4_value_code, Text)                                               \
  F(Dimension_4_value, Text)                                                    \
  F(Dimension_4, Text)                                                          \
  F(Dimension_5_value_code, Text)                                               \
  F(Dimension_5_value, Text)                                                    \
  F(Dimension_5, Text)                                                          \
  F(Dimension_6_value_code, Text)                                               \
  F(Dimension_6_value, Text)                                                    \
  F(Dimension_6, Text)                                                          \
  F(Dimension_7_value_code, Text)                                               \
  F(Dimension_7_value, Text)                                                    \
  F(Dimension_7, Text)                                                          \
  F(Dimension_8_value_code, Text)                                               \
  F(Dimension_8_value, Text)                                                    \
  F(Dimension_8, Text)                                                          \
  F(Created_by, Text)                                                           \
  F(Modified_by, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_MISSING_DIM_SET)
}  // namespace bc2pg
