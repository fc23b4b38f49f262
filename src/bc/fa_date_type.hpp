// The fa_date_type table (BC table 5645): its record Fa_date_type and its copier, staged in
// q.bc_fa_date_type. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FA_DATE_TYPE(TABLE, F, K)             \
  TABLE(Fa_date_type, fa_date_type, 5645, "fa_date_type") \
  F(Fa_date_type_no, integer)                             \
  F(Fa_date_type_name, text)                              \
  F(Fa_entry, boolean)                                    \
  F(G_l_entry, boolean)                                   \
  F(Entry_no, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_DATE_TYPE)
}  // namespace bc2pg
