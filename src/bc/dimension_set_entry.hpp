// The dimension_set_entry table (BC table 480): its record Dimension_set_entry and its copier, staged in
// q.bc_dimension_set_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DIMENSION_SET_ENTRY(TABLE, F, K)                          \
  TABLE(Dimension_set_entry, dimension_set_entry, 480, "dimension_set_entry") \
  F(Dimension_set_id, integer)                                                \
  F(Dimension_code, text)                                                     \
  F(Dimension_value_code, text)                                               \
  F(Dimension_value_id, integer)                                              \
  F(Dimension_name, text)                                                     \
  F(Dimension_value_name, text)                                               \
  F(Global_dimension_no, integer)                                             \
  F(Bssi_dimension_code, text)                                                \
  F(Bssi_dimension_value, text)                                               \
  F(Bssi_dimension_value_name, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DIMENSION_SET_ENTRY)
}  // namespace bc2pg
