// The qox_batch table (BC table 54124): its record Qox_batch and its copier, staged in
// q.bc_qox_batch. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Lists 28 fields after TABLE. After the first six come ten pairs, each a text Row_ids_ field
// followed by an integer Rows_ field with the same suffix, for example Row_ids_reverted then
// Rows_reverted. Created_by and Modified_by close the list as text.
#define BC2PG_TABLE_QOX_BATCH(TABLE, F, K)        \
  TABLE(Qox_batch, qox_batch, 54124, "qox_batch") \
  F(No, integer)                                  \
  F(Batch_table_spec_no, integer)                 \
  F(Batch_spec_no, integer)                       \
  F(Batch_step, text)                             \
  F(Rows_in_batch, integer)                       \
  F(Error_message, text)                          \
  F(Row_ids_setup, text)                          \
  F(Rows_setup, integer)                          \
  F(Row_ids_failed_setup, text)                   \
  F(Rows_failed_setup, integer)                   \
  F(Row_ids_corrected, text)                      \
  F(Rows_corrected, integer)                      \
  F(Row_ids_failed_correct, text)                 \
  F(Rows_failed_correct, integer)                 \
  F(Row_ids_reverted, text)                       \
  F(Rows_reverted, integer)                       \
  F(Row_ids_failed_revert, text)                  \
  F(Rows_failed_revert, integer)                  \
  F(Row_ids_cleared, text)                        \
  F(Rows_cleared, integer)                        \
  F(Row_ids_failed_cleared, text)                 \
  F(Rows_failed_cleared, integer)                 \
  F(Row_ids_skipped, text)                        \
  F(Rows_skipped, integer)                        \
  F(Row_ids_untracked, text)                      \
  F(Rows_untracked, integer)                      \
  F(Created_by, text)                             \
  F(Modified_by, text)

namespace bc2pg {
// Declares the qox_batch table into namespace bc2pg from the list above; qox_batch.cpp passes the
// same list name to BC2PG_DEFINE_TABLE.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_BATCH)
}  // namespace bc2pg
