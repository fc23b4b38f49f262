// The miniform_line table (BC table 7701): its record Miniform_line and its copier, staged in
// q.bc_miniform_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_MINIFORM_LINE(TABLE, F, K)               \
  TABLE(Miniform_line, miniform_line, 7701, "miniform_line") \
  F(Miniform_code, text)                                     \
  F(Line_no, integer)                                        \
  K(Area, text, "area_1")                                    \
  F(Field_type, text)                                        \
  F(Table_no, integer)                                       \
  F(Field_no, integer)                                       \
  F(Text, text)                                              \
  F(Field_length, integer)                                   \
  F(Call_miniform, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_MINIFORM_LINE)
}  // namespace bc2pg
