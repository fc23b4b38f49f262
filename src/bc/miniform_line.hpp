// The miniform_line table (BC table 7701): its record Miniform_line and its copier, staged in
// q.bc_miniform_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_MINIFORM_LINE(TABLE, F, K)               \
  TABLE(Miniform_line, miniform_line, 7701, "miniform_line") \
  F(Miniform_code, Text)                                     \
  F(Line_no, Integer)                                        \
  K(Area, Text, "area_1")                                    \
  F(Field_type, Text)                                        \
  F(Table_no, Integer)                                       \
  F(Field_no, Integer)                                       \
  F(Text, Text)                                              \
  F(Field_length, Integer)                                   \
  F(Call_miniform, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_MINIFORM_LINE)
}  // namespace bc2pg
