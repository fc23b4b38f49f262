// The selected_dimension table (BC table 369): its record Selected_dimension and its copier, staged in
// q.bc_selected_dimension. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SELECTED_DIMENSION(TABLE, F, K)                        \
  TABLE(Selected_dimension, selected_dimension, 369, "selected_dimension") \
  F(User_id, Text)                                                         \
  F(Object_type, Integer)                                                  \
  F(Object_id, Integer)                                                    \
  F(Dimension_code, Text)                                                  \
  F(New_dimension_value_code, Text)                                        \
  F(Dimension_value_filter, Text)                                          \
  F(Level, Text)                                                           \
  F(Analysis_view_code, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SELECTED_DIMENSION)
}  // namespace bc2pg
