// The data_exch table (BC table 1220): its record Data_exch and its copier, staged in
// q.bc_data_exch. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DATA_EXCH(TABLE, F, K)       \
  TABLE(Data_exch, data_exch, 1220, "data_exch") \
  F(Entry_no, integer)                           \
  F(File_name, text)                             \
  F(File_content, bytes)                         \
  F(Data_exch_def_code, text)                    \
  F(Data_exch_line_def_code, text)               \
  F(Table_filters, bytes)                        \
  F(Incoming_entry_no, integer)                  \
  F(Related_record, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DATA_EXCH)
}  // namespace bc2pg
