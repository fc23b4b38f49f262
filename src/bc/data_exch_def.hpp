// The data_exch_def table (BC table 1222): its record Data_exch_def and its copier, staged in
// q.bc_data_exch_def. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DATA_EXCH_DEF(TABLE, F, K)               \
  TABLE(Data_exch_def, data_exch_def, 1222, "data_exch_def") \
  F(Code, Text)                                              \
  F(Name, Text)                                              \
  F(Type, Text)                                              \
  F(Reading_writing_xmlport, Integer)                        \
  F(Header_lines, Integer)                                   \
  F(Header_tag, Text)                                        \
  F(Footer_tag, Text)                                        \
  F(Column_separator, Text)                                  \
  F(File_encoding, Text)                                     \
  F(File_type, Text)                                         \
  F(Ext_data_handling_codeunit, Integer)                     \
  F(Reading_writing_codeunit, Integer)                       \
  F(Validation_codeunit, Integer)                            \
  F(Data_handling_codeunit, Integer)                         \
  F(User_feedback_codeunit, Integer)                         \
  F(Custom_column_separator, Text)                           \
  F(Line_separator, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DATA_EXCH_DEF)
}  // namespace bc2pg
