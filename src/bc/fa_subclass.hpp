// The fa_subclass table (BC table 5608): its record Fa_subclass and its copier, staged in
// q.bc_fa_subclass. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FA_SUBCLASS(TABLE, F, K)           \
  TABLE(Fa_subclass, fa_subclass, 5608, "fa_subclass") \
  F(Code, text)                                        \
  F(Name, text)                                        \
  F(Fa_class_code, text)                               \
  F(Default_fa_posting_group, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_SUBCLASS)
}  // namespace bc2pg
