// The qox_batch_row table (BC table 54127): its record Qox_batch_row and its copier, staged in
// q.bc_qox_batch_row. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// An X-macro list. TABLE receives the record type, the lower-case identifier, the numeric table id
// and the quoted name, and each F then adds one field with its column type. Any macro that expands
// the list sees the fields in the order written, so moving an entry here moves it in every
// expansion at once.
#define BC2PG_TABLE_QOX_BATCH_ROW(TABLE, F, K)                \
  TABLE(Qox_batch_row, qox_batch_row, 54127, "qox_batch_row") \
  F(No, integer)                                              \
  F(Batch_no, integer)                                        \
  F(Table_id, integer)                                        \
  F(Change_table_display, text)                               \
  F(Primary_key_value, text)                                  \
  F(Document_no, text)                                        \
  F(Batch_row_step, text)                                     \
  F(Processed_at, date_time)                                  \
  F(Reverted_at, date_time)                                   \
  F(Error_message, text)                                      \
  F(Batch_table_spec_no, integer)                             \
  F(Table_display, text)                                      \
  F(Orig_dimension_set_id, integer)                           \
  F(Orig_dimension_value_codes, text)                         \
  F(New_dimension_set_id, integer)                            \
  F(New_dimension_value_codes, text)                          \
  F(Created_by, text)                                         \
  F(Modified_by, text)

namespace bc2pg {
// The list goes in by name, not expanded, so the declaring macro can call it with its own TABLE, F
// and K.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_BATCH_ROW)
}  // namespace bc2pg
