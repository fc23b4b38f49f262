// The no_series_generation table (BC table 391): its record No_series_generation and its copier, staged in
// q.bc_no_series_generation. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_NO_SERIES_GENERATION(TABLE, F, K)                            \
  TABLE(No_series_generation, no_series_generation, 391, "no_series_generation") \
  F(No, integer)                                                                 \
  F(Input_text, bytes)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NO_SERIES_GENERATION)
}  // namespace bc2pg
