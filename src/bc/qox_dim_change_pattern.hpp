// The qox_dim_change_pattern table (BC table 54116): its record Qox_dim_change_pattern and its copier, staged
// in q.bc_qox_dim_change_pattern. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for the change pattern record; unlike most lists here it has no No entry and starts
// with Dim_change_combination_no and Dim_number. Change_type_1 uses K, whose third argument gives
// the string "change_type" that the member name does not spell. F entries carry no such string, so
// an F field's name can only come from its member.
#define BC2PG_TABLE_QOX_DIM_CHANGE_PATTERN(TABLE, F, K)                                  \
  TABLE(Qox_dim_change_pattern, qox_dim_change_pattern, 54116, "qox_dim_change_pattern") \
  F(Dim_change_combination_no, integer)                                                  \
  F(Dim_number, integer)                                                                 \
  F(Dim_code, text)                                                                      \
  F(Orig_dim_value_pattern, text)                                                        \
  F(New_dim_value, text)                                                                 \
  K(Change_type_1, text, "change_type")                                                  \
  F(Change_display, text)                                                                \
  F(Orig_has_override, boolean)                                                          \
  F(Created_by, text)                                                                    \
  F(Modified_by, text)

namespace bc2pg {
// Passed by name for BC2PG_DECLARE_TABLE to expand with its own TABLE, F and K.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_DIM_CHANGE_PATTERN)
}  // namespace bc2pg
