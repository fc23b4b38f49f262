// The fa_location table (BC table 5609): its record Fa_location and its copier, staged in
// q.bc_fa_location. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FA_LOCATION(TABLE, F, K)           \
  TABLE(Fa_location, fa_location, 5609, "fa_location") \
  F(Code, text)                                        \
  F(Name, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_LOCATION)
}  // namespace bc2pg
