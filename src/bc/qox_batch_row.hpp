// The qox_batch_row table (BC table 54127): its record Qox_batch_row and its copier, staged in
// q.bc_qox_batch_row. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_QOX_BATCH_ROW(TABLE, F, K)                \
  TABLE(Qox_batch_row, qox_batch_row, 54127, "qox_batch_row") \
  F(No, Integer)                                              \
  F(Batch_no, Integer)                                        \
  F(Table_id, Integer)                                        \
  F(Change_table_display, Text)                               \
  F(Primary_key_value, Text)                                  \
  F(Document_no, Text)                                        \
  F(Batch_row_step, Text)                                     \
  F(Processed_at, Date_time)                                  \
  F(Reverted_at, Date_time)                                   \
  F(Error_message, Text)                                      \
  F(Batch_table_spec_no, Integer)                             \
  F(Table_display, Text)                                      \
  F(Orig_dimension_set_id, Integer)                           \
  F(Orig_dimension_value_codes, Text)                         \
  F(New_dimension_set_id, Integer)                            \
  F(New_dimension_value_codes, Text)                          \
  F(Created_by, Text)                                         \
  F(Modified_by, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_BATCH_ROW)
}  // namespace bc2pg
