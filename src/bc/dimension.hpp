// The dimension table (BC table 348): its record Dimension and its copier, staged in
// q.bc_dimension. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DIMENSION(TABLE, F, K)      \
  TABLE(Dimension, dimension, 348, "dimension") \
  F(Code, text)                                 \
  F(Name, text)                                 \
  F(Code_caption, text)                         \
  F(Filter_caption, text)                       \
  F(Description, text)                          \
  F(Blocked, boolean)                           \
  F(Consolidation_code, text)                   \
  F(Map_to_ic_dimension_code, text)             \
  F(Last_modified_date_time, date_time)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DIMENSION)
}  // namespace bc2pg
