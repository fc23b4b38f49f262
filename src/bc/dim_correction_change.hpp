// The dim_correction_change table (BC table 2581): its record Dim_correction_change and its copier, staged in
// q.bc_dim_correction_change. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DIM_CORRECTION_CHANGE(TABLE, F, K)                               \
  TABLE(Dim_correction_change, dim_correction_change, 2581, "dim_correction_change") \
  F(Dimension_correction_entry_no, integer)                                          \
  F(Dimension_code, text)                                                            \
  F(Dimension_value, text)                                                           \
  F(New_value, text)                                                                 \
  F(New_value_id, integer)                                                           \
  K(Change_type_1, text, "change_type")                                              \
  F(Dimension_values, bytes)                                                         \
  F(Dimension_value_count, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DIM_CORRECTION_CHANGE)
}  // namespace bc2pg
