// The no_series table (BC table 308): its record No_series and its copier, staged in
// q.bc_no_series. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_NO_SERIES(TABLE, F, K)      \
  TABLE(No_series, no_series, 308, "no_series") \
  F(Code, Text)                                 \
  F(Description, Text)                          \
  F(Default_nos, Boolean)                       \
  F(Manual_nos, Boolean)                        \
  F(Date_order, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NO_SERIES)
}  // namespace bc2pg
