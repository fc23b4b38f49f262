// The data_exch_line_def table (BC table 1227): its record Data_exch_line_def and its copier, staged in
// q.bc_data_exch_line_def. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DATA_EXCH_LINE_DEF(TABLE, F, K)                         \
  TABLE(Data_exch_line_def, data_exch_line_def, 1227, "data_exch_line_def") \
  F(Data_exch_def_code, text)                                               \
  F(Code, text)                                                             \
  F(Name, text)                                                             \
  F(Column_count, integer)                                                  \
  F(Data_line_tag, text)                                                    \
  K(Namespace, text, "namespace_1")                                         \
  F(Parent_code, text)                                                      \
  F(Line_type, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DATA_EXCH_LINE_DEF)
}  // namespace bc2pg
