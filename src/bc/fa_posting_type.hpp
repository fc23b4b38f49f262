// The fa_posting_type table (BC table 5644): its record Fa_posting_type and its copier, staged in
// q.bc_fa_posting_type. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FA_POSTING_TYPE(TABLE, F, K)                   \
  TABLE(Fa_posting_type, fa_posting_type, 5644, "fa_posting_type") \
  F(Fa_posting_type_no, integer)                                   \
  F(Fa_posting_type_name, text)                                    \
  F(Fa_entry, boolean)                                             \
  F(G_l_entry, boolean)                                            \
  F(Entry_no, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_POSTING_TYPE)
}  // namespace bc2pg
