// The qox_missing_dim_set table (BC table 54102): its record Qox_missing_dim_set and its copier, staged in
// q.bc_qox_missing_dim_set. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for the missing dimension set record. In_effect_from_1 is a K entry whose quoted
// third argument "in_effect_from" drops the _1 the member carries, a mapping an F entry cannot
// express. It is the only date_only field here, while Added_dim_set_at is date_time. Eight
// dimension slots follow, each made of three text entries in the order Dimension_N_value_code,
// Dimension_N_value, Dimension_N. Unlike qox_valid_dim_combination there is no integer value id
// per slot, so a slot added here takes three text entries.
#define BC2PG_TABLE_QOX_MISSING_DIM_SET(TABLE, F, K)                            \
  TABLE(Qox_missing_dim_set, qox_missing_dim_set, 54102, "qox_missing_dim_set") \
  F(No, integer)                                                                \
  F(Dim_change_combination_no, integer)                                         \
  F(Dim_values, text)                                                           \
  F(Missing_status, text)                                                       \
  K(In_effect_from_1, date_only, "in_effect_from")                              \
  F(Added_dimension_set_id, integer)                                            \
  F(Added_dim_set_at, date_time)                                                \
  F(Dimension_1_value_code, text)                                               \
  F(Dimension_1_value, text)                                                    \
  F(Dimension_1, text)                                                          \
  F(Dimension_2_value_code, text)                                               \
  F(Dimension_2_value, text)                                                    \
  F(Dimension_2, text)                                                          \
  F(Dimension_3_value_code, text)                                               \
  F(Dimension_3_value, text)                                                    \
  F(Dimension_3, text)                                                          \
  F(Dimension_4_value_code, text)                                               \
  F(Dimension_4_value, text)                                                    \
  F(Dimension_4, text)                                                          \
  F(Dimension_5_value_code, text)                                               \
  F(Dimension_5_value, text)                                                    \
  F(Dimension_5, text)                                                          \
  F(Dimension_6_value_code, text)                                               \
  F(Dimension_6_value, text)                                                    \
  F(Dimension_6, text)                                                          \
  F(Dimension_7_value_code, text)                                               \
  F(Dimension_7_value, text)                                                    \
  F(Dimension_7, text)                                                          \
  F(Dimension_8_value_code, text)                                               \
  F(Dimension_8_value, text)                                                    \
  F(Dimension_8, text)                                                          \
  F(Created_by, text)                                                           \
  F(Modified_by, text)

namespace bc2pg {
// The list name is passed unexpanded, leaving BC2PG_DECLARE_TABLE to apply it with its own TABLE,
// F and K macros.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_MISSING_DIM_SET)
}  // namespace bc2pg
