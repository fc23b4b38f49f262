// The miniform_header table (BC table 7700): its record Miniform_header and its copier, staged in
// q.bc_miniform_header. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_MINIFORM_HEADER(TABLE, F, K)                   \
  TABLE(Miniform_header, miniform_header, 7700, "miniform_header") \
  F(Code, Text)                                                    \
  F(Description, Text)                                             \
  F(No_of_records_in_list, Integer)                                \
  F(Form_type, Text)                                               \
  F(Start_miniform, Boolean)                                       \
  F(Handling_codeunit, Integer)                                    \
  F(Next_miniform, Text)                                           \
  F(Xmlin, Bytes)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_MINIFORM_HEADER)
}  // namespace bc2pg
