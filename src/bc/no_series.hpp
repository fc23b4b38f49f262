// The no_series table (BC table 308): its record No_series and its copier, staged in
// q.bc_no_series. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_NO_SERIES(TABLE, F, K)      \
  TABLE(No_series, no_series, 308, "no_series") \
  F(Code, text)                                 \
  F(Description, text)                          \
  F(Default_nos, boolean)                       \
  F(Manual_nos, boolean)                        \
  F(Date_order, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NO_SERIES)
}  // namespace bc2pg
