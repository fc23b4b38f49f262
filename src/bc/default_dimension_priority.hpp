// The default_dimension_priority table (BC table 354): its record Default_dimension_priority and its copier,
// staged in q.bc_default_dimension_priority. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DEFAULT_DIMENSION_PRIORITY(TABLE, F, K)                                        \
  TABLE(Default_dimension_priority, default_dimension_priority, 354, "default_dimension_priority") \
  F(Source_code, text)                                                                             \
  F(Table_id, integer)                                                                             \
  F(Table_caption, text)                                                                           \
  F(Priority, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DEFAULT_DIMENSION_PRIORITY)
}  // namespace bc2pg
