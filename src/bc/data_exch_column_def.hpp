// The data_exch_column_def table (BC table 1223): its record Data_exch_column_def and its copier, staged in
// q.bc_data_exch_column_def. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DATA_EXCH_COLUMN_DEF(TABLE, F, K)                             \
  TABLE(Data_exch_column_def, data_exch_column_def, 1223, "data_exch_column_def") \
  F(Data_exch_def_code, Text)                                                     \
  F(Column_no, Integer)                                                           \
  F(Name, Text)                                                                   \
  F(Show, Boolean)                                                                \
  F(Data_type, Text)                                                              \
  F(Data_format, Text)                                                            \
  F(Data_formatting_culture, Text)                                                \
  F(Description, Text)                                                            \
  F(Data_exch_line_def_code, Text)                                                \
  F(Length, Integer)                                                              \
  F(Constant, Text)                                                               \
  F(Path, Text)                                                                   \
  F(Negative_sign_identifier, Text)                                               \
  F(Text_padding_required, Boolean)                                               \
  F(Pad_character, Text)                                                          \
  F(Justification, Text)                                                          \
  F(Use_node_name_as_value, Boolean)                                              \
  F(Blank_zero, Boolean)                                                          \
  F(Export_if_not_blank, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DATA_EXCH_COLUMN_DEF)
}  // namespace bc2pg
