// The qox_batch_table_spec table (BC table 54122): its record Qox_batch_table_spec and its copier, staged in
// q.bc_qox_batch_table_spec. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for the per-table batch spec record: TABLE names the record, and each F gives a
// member and its column type, here integer or text only. Batch_spec_no, Scope_dim_change_no,
// Config_dim_change_table_no and Dim_change_combination_no are plain integers; the list declares
// no link between them and other tables. The dimension set appears twice, as Orig_* and New_*,
// each an integer set id beside a text value-codes entry. From Num_batches on, ten outcome pairs
// follow, a text Batch_ids_* entry then an integer Batches_* entry, for setup, failed setup,
// corrected, failed correct, reverted, failed revert, cleared, failed cleared, skipped and
// untracked.
#define BC2PG_TABLE_QOX_BATCH_TABLE_SPEC(TABLE, F, K)                              \
  TABLE(Qox_batch_table_spec, qox_batch_table_spec, 54122, "qox_batch_table_spec") \
  F(No, integer)                                                                   \
  F(Batch_spec_no, integer)                                                        \
  F(Scope_dim_change_no, integer)                                                  \
  F(Config_dim_change_table_no, integer)                                           \
  F(Dim_change_combination_no, integer)                                            \
  F(Batch_table_step, text)                                                        \
  F(Rows_in_table_spec, integer)                                                   \
  F(Change_table_display, text)                                                    \
  F(Orig_dimension_set_id, integer)                                                \
  F(Orig_dimension_value_codes, text)                                              \
  F(New_dimension_set_id, integer)                                                 \
  F(New_dimension_value_codes, text)                                               \
  F(Error_message, text)                                                           \
  F(View_expression, text)                                                         \
  F(Num_batches, integer)                                                          \
  F(Batch_ids_setup, text)                                                         \
  F(Batches_setup, integer)                                                        \
  F(Batch_ids_failed_setup, text)                                                  \
  F(Batches_failed_setup, integer)                                                 \
  F(Batch_ids_corrected, text)                                                     \
  F(Batches_corrected, integer)                                                    \
  F(Batch_ids_failed_correct, text)                                                \
  F(Batches_failed_correct, integer)                                               \
  F(Batch_ids_reverted, text)                                                      \
  F(Batches_reverted, integer)                                                     \
  F(Batch_ids_failed_revert, text)                                                 \
  F(Batches_failed_revert, integer)                                                \
  F(Batch_ids_cleared, text)                                                       \
  F(Batches_cleared, integer)                                                      \
  F(Batch_ids_failed_cleared, text)                                                \
  F(Batches_failed_cleared, integer)                                               \
  F(Batch_ids_skipped, text)                                                       \
  F(Batches_skipped, integer)                                                      \
  F(Batch_ids_untracked, text)                                                     \
  F(Batches_untracked, integer)                                                    \
  F(Created_by, text)                                                              \
  F(Modified_by, text)

namespace bc2pg {
// Declared from the same list that the .cpp passes to BC2PG_DEFINE_TABLE, so a field added above
// reaches both expansions. The list name is passed unexpanded so that the receiving macro supplies
// TABLE, F and K.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_BATCH_TABLE_SPEC)
}  // namespace bc2pg
