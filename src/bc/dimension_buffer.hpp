// The dimension_buffer table (BC table 360): its record Dimension_buffer and its copier, staged in
// q.bc_dimension_buffer. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DIMENSION_BUFFER(TABLE, F, K)                    \
  TABLE(Dimension_buffer, dimension_buffer, 360, "dimension_buffer") \
  F(Table_id, integer)                                               \
  F(Entry_no, integer)                                               \
  F(Dimension_code, text)                                            \
  F(Dimension_value_code, text)                                      \
  F(New_dimension_value_code, text)                                  \
  F(Line_no, integer)                                                \
  F(No_of_dimensions, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DIMENSION_BUFFER)
}  // namespace bc2pg
