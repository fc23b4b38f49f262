// The selected_dimension table (BC table 369): its record Selected_dimension and its copier, staged in
// q.bc_selected_dimension. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SELECTED_DIMENSION(TABLE, F, K)                        \
  TABLE(Selected_dimension, selected_dimension, 369, "selected_dimension") \
  F(User_id, text)                                                         \
  F(Object_type, integer)                                                  \
  F(Object_id, integer)                                                    \
  F(Dimension_code, text)                                                  \
  F(New_dimension_value_code, text)                                        \
  F(Dimension_value_filter, text)                                          \
  F(Level, text)                                                           \
  F(Analysis_view_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SELECTED_DIMENSION)
}  // namespace bc2pg
