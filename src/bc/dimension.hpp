// The dimension table (BC table 348): its record Dimension and its copier, staged in
// q.bc_dimension. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DIMENSION(TABLE, F, K)      \
  TABLE(Dimension, dimension, 348, "dimension") \
  F(Code, Text)                                 \
  F(Name, Text)                                 \
  F(Code_caption, Text)                         \
  F(Filter_caption, Text)                       \
  F(Description, Text)                          \
  F(Blocked, Boolean)                           \
  F(Consolidation_code, Text)                   \
  F(Map_to_ic_dimension_code, Text)             \
  F(Last_modified_date_time, Date_time)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DIMENSION)
}  // namespace bc2pg
