// The qox_dim_change_pattern table (BC table 54116): its record Qox_dim_change_pattern and its copier, staged
// in q.bc_qox_dim_change_pattern. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_QOX_DIM_CHANGE_PATTERN(TABLE, F, K)                                  \
  TABLE(Qox_dim_change_pattern, qox_dim_change_pattern, 54116, "qox_dim_change_pattern") \
  F(Dim_change_combination_no, Integer)                                                  \
  F(Dim_number, Integer)                                                                 \
  F(Dim_code, Text)                                                                      \
  F(Orig_dim_value_pattern, Text)                                                        \
  F(New_dim_value, Text)                                                                 \
  K(Change_type_1, Text, "change_type")                                                  \
  F(Change_display, Text)                                                                \
  F(Orig_has_override, Boolean)                                                          \
  F(Created_by, Text)                                                                    \
  F(Modified_by, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_DIM_CHANGE_PATTERN)
}  // namespace bc2pg
