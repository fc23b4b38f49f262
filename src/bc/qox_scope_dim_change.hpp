// The qox_scope_dim_change table (BC table 54110): its record Qox_scope_dim_change and its copier, staged in
// q.bc_qox_scope_dim_change. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_QOX_SCOPE_DIM_CHANGE(TABLE, F, K)                              \
  TABLE(Qox_scope_dim_change, qox_scope_dim_change, 54110, "qox_scope_dim_change") \
  F(No, integer)                                                                   \
  F(Scope_name, text)                                                              \
  F(Config_dim_change_no, integer)                                                 \
  F(Created_by, text)                                                              \
  F(Modified_by, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_SCOPE_DIM_CHANGE)
}  // namespace bc2pg
