// The qox_batch table (BC table 54124): its record Qox_batch and its copier, staged in
// q.bc_qox_batch. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_QOX_BATCH(TABLE, F, K)        \
  TABLE(Qox_batch, qox_batch, 54124, "qox_batch") \
  F(No, Integer)                                  \
  F(Batch_table_spec_no, Integer)                 \
  F(Batch_spec_no, Integer)                       \
  F(Batch_step, Text)                             \
  F(Rows_in_batch, Integer)                       \
  F(Error_message, Text)                          \
  F(Row_ids_setup, Text)                          \
  F(Rows_setup, Integer)                          \
  F(Row_ids_failed_setup, Text)                   \
  F(Rows_failed_setup, Integer)                   \
  F(Row_ids_corrected, Text)                      \
  F(Rows_corrected, Integer)                      \
  F(Row_ids_failed_correct, Text)                 \
  F(Rows_failed_correct, Integer)                 \
  F(Row_ids_reverted, Text)                       \
  F(Rows_reverted, Integer)                       \
  F(Row_ids_failed_revert, Text)                  \
  F(Rows_failed_revert, Integer)                  \
  F(Row_ids_cleared, Text)                        \
  F(Rows_cleared, Integer)                        \
  F(Row_ids_failed_cleared, Text)                 \
  F(Rows_failed_cleared, Integer)                 \
  F(Row_ids_skipped, Text)                        \
  F(Rows_skipped, Integer)                        \
  F(Row_ids_untracked, Text)                      \
  F(Rows_untracked, Integer)                      \
  F(Created_by, Text)                             \
  F(Modified_by, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_BATCH)
}  // namespace bc2pg
