// The qox_transfer_dim_set table (BC table 54117): its record Qox_transfer_dim_set and its copier, staged in
// q.bc_qox_transfer_dim_set. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_QOX_TRANSFER_DIM_SET(TABLE, F, K)                              \
  TABLE(Qox_transfer_dim_set, qox_transfer_dim_set, 54117, "qox_transfer_dim_set") \
  F(Dim_change_combination_no, integer)                                            \
  F(Orig_dimension_set_id, integer)                                                \
  F(Created_by, text)                                                              \
  F(Modified_by, text)                                                             \
  F(New_dimension_set_id, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_TRANSFER_DIM_SET)
}  // namespace bc2pg
