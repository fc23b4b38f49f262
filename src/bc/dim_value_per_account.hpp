// The dim_value_per_account table (BC table 356): its record Dim_value_per_account and its copier, staged in
// q.bc_dim_value_per_account. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DIM_VALUE_PER_ACCOUNT(TABLE, F, K)                              \
  TABLE(Dim_value_per_account, dim_value_per_account, 356, "dim_value_per_account") \
  F(Table_id, integer)                                                              \
  F(No, text)                                                                       \
  F(Dimension_code, text)                                                           \
  F(Dimension_value_code, text)                                                     \
  F(Dimension_value_name, text)                                                     \
  F(Dimension_value_type, text)                                                     \
  F(Indentation, integer)                                                           \
  F(Allowed, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DIM_VALUE_PER_ACCOUNT)
}  // namespace bc2pg
