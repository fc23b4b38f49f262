// The data_exch_def table (BC table 1222): its record Data_exch_def and its copier, staged in
// q.bc_data_exch_def. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 1222, expanded in the order written. The codeunit fields,
// Reading_writing_xmlport and Header_lines are integers, while the separators, tags, File_encoding
// and File_type are text.
#define BC2PG_TABLE_DATA_EXCH_DEF(TABLE, F, K)               \
  TABLE(Data_exch_def, data_exch_def, 1222, "data_exch_def") \
  F(Code, text)                                              \
  F(Name, text)                                              \
  F(Type, text)                                              \
  F(Reading_writing_xmlport, integer)                        \
  F(Header_lines, integer)                                   \
  F(Header_tag, text)                                        \
  F(Footer_tag, text)                                        \
  F(Column_separator, text)                                  \
  F(File_encoding, text)                                     \
  F(File_type, text)                                         \
  F(Ext_data_handling_codeunit, integer)                     \
  F(Reading_writing_codeunit, integer)                       \
  F(Validation_codeunit, integer)                            \
  F(Data_handling_codeunit, integer)                         \
  F(User_feedback_codeunit, integer)                         \
  F(Custom_column_separator, text)                           \
  F(Line_separator, text)

namespace bc2pg {
// Declares from the list; data_exch_def.cpp passes the same list to the defining macro, so both
// sides agree on every field.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DATA_EXCH_DEF)
}  // namespace bc2pg
