// The default_dimension table (BC table 352): its record Default_dimension and its copier, staged in
// q.bc_default_dimension. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// A table is written as one macro that takes three macro names: TABLE receives the record name,
// identifier, BC table number and string name, F receives one field with its type token, and K
// receives a field with an explicit name string. No K entry appears here, so all 13 fields use F.
// Table_id is the only integer field and the other 12 are text.
#define BC2PG_TABLE_DEFAULT_DIMENSION(TABLE, F, K)                      \
  TABLE(Default_dimension, default_dimension, 352, "default_dimension") \
  F(Table_id, integer)                                                  \
  F(No, text)                                                           \
  F(Dimension_code, text)                                               \
  F(Dimension_value_code, text)                                         \
  F(Value_posting, text)                                                \
  F(Table_caption, text)                                                \
  F(Multi_selection_action, text)                                       \
  F(Parent_type, text)                                                  \
  F(Allowed_values_filter, text)                                        \
  F(Dimension_value_name, text)                                         \
  F(Parent_id, text)                                                    \
  F(Dimension_id, text)                                                 \
  F(Dimension_value_id, text)

namespace bc2pg {
// The listing is passed by name, without arguments, so the declaring macro applies it to its own
// TABLE, F and K.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DEFAULT_DIMENSION)
}  // namespace bc2pg
