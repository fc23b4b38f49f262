// The miniform_header table (BC table 7700): its record Miniform_header and its copier, staged in
// q.bc_miniform_header. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_MINIFORM_HEADER(TABLE, F, K)                   \
  TABLE(Miniform_header, miniform_header, 7700, "miniform_header") \
  F(Code, text)                                                    \
  F(Description, text)                                             \
  F(No_of_records_in_list, integer)                                \
  F(Form_type, text)                                               \
  F(Start_miniform, boolean)                                       \
  F(Handling_codeunit, integer)                                    \
  F(Next_miniform, text)                                           \
  F(Xmlin, bytes)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_MINIFORM_HEADER)
}  // namespace bc2pg
