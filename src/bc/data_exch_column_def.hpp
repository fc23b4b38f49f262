// The data_exch_column_def table (BC table 1223): its record Data_exch_column_def and its copier, staged in
// q.bc_data_exch_column_def. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 1223, expanded in the order written. Length is an integer while
// Pad_character, Justification and Negative_sign_identifier are text; Show, Text_padding_required,
// Use_node_name_as_value, Blank_zero and Export_if_not_blank are boolean. Data_exch_def_code and
// Data_exch_line_def_code are text, the same kind these codes have in the other data_exch lists.
#define BC2PG_TABLE_DATA_EXCH_COLUMN_DEF(TABLE, F, K)                             \
  TABLE(Data_exch_column_def, data_exch_column_def, 1223, "data_exch_column_def") \
  F(Data_exch_def_code, text)                                                     \
  F(Column_no, integer)                                                           \
  F(Name, text)                                                                   \
  F(Show, boolean)                                                                \
  F(Data_type, text)                                                              \
  F(Data_format, text)                                                            \
  F(Data_formatting_culture, text)                                                \
  F(Description, text)                                                            \
  F(Data_exch_line_def_code, text)                                                \
  F(Length, integer)                                                              \
  F(Constant, text)                                                               \
  F(Path, text)                                                                   \
  F(Negative_sign_identifier, text)                                               \
  F(Text_padding_required, boolean)                                               \
  F(Pad_character, text)                                                          \
  F(Justification, text)                                                          \
  F(Use_node_name_as_value, boolean)                                              \
  F(Blank_zero, boolean)                                                          \
  F(Export_if_not_blank, boolean)

namespace bc2pg {
// Declares from the list; every entry is an F, so the declaring macro's K parameter is never
// invoked in this expansion.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DATA_EXCH_COLUMN_DEF)
}  // namespace bc2pg
