// The miniform_function table (BC table 7703): its record Miniform_function and its copier, staged in
// q.bc_miniform_function. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_MINIFORM_FUNCTION(TABLE, F, K)                       \
  TABLE(Miniform_function, miniform_function, 7703, "miniform_function") \
  F(Miniform_code, text)                                                 \
  F(Function_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_MINIFORM_FUNCTION)
}  // namespace bc2pg
