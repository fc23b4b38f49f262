// The fa_matrix_posting_type table (BC table 5647): its record Fa_matrix_posting_type and its copier, staged
// in q.bc_fa_matrix_posting_type. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FA_MATRIX_POSTING_TYPE(TABLE, F, K)                                 \
  TABLE(Fa_matrix_posting_type, fa_matrix_posting_type, 5647, "fa_matrix_posting_type") \
  F(Entry_no, integer)                                                                  \
  F(Fa_posting_type_name, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FA_MATRIX_POSTING_TYPE)
}  // namespace bc2pg
