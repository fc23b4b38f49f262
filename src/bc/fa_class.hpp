// The fa_class table (BC table 5607): its record Fa_class and its copier, staged in
// q.bc_fa_class. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FA_CLASS(TABLE, F, K)     \
  TABLE(Fa_class, fa_class, 5607, "fa_class") \
  F(Code, text)                               \
  F(Name, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_CLASS)
}  // namespace bc2pg
