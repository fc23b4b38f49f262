// The default_dimension table (BC table 352): its record Default_dimension and its copier, staged in
// q.bc_default_dimension. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DEFAULT_DIMENSION(TABLE, F, K)                      \
  TABLE(Default_dimension, default_dimension, 352, "default_dimension") \
  F(Table_id, Integer)                                                  \
  F(No, Text)                                                           \
  F(Dimension_code, Text)                                               \
  F(Dimension_value_code, Text)                                         \
  F(Value_posting, Text)                                                \
  F(Table_caption, Text)                                                \
  F(Multi_selection_action, Text)                                       \
  F(Parent_type, Text)                                                  \
  F(Allowed_values_filter, Text)                                        \
  F(Dimension_value_name, Text)                                         \
  F(Parent_id, Text)                                                    \
  F(Dimension_id, Text)                                                 \
  F(Dimension_value_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DEFAULT_DIMENSION)
}  // namespace bc2pg
