// The qox_batch_table_spec table (BC table 54122): its record Qox_batch_table_spec and its copier, staged in
// q.bc_qox_batch_table_spec. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_QOX_BATCH_TABLE_SPEC(TABLE, F, K)                              \
  TABLE(Qox_batch_table_spec, qox_batch_table_spec, 54122, "qox_batch_table_spec") \
  F(No, Integer)                                                                   \
  F(Batch_spec_no, Integer)                                                        \
  F(Scope_dim_change_no, Integer)                                                  \
  F(Config_dim_change_table_no, Integer)                                           \
  F(Dim_change_combination_no, Integer)                                            \
  F(Batch_table_step, Text)                                                        \
  F(Rows_in_table_spec, Integer)                                                   \
  F(Change_table_display, Text)                                                    \
  F(Orig_dimension_set_id, Integer)                                                \
  F(Orig_dimension_value_codes, Text)                                              \
  F(New_dimension_set_id, Integer)                                                 \
  F(New_dimension_value_codes, Text)                                               \
  F(Error_message, Text)                                                           \
  F(View_expression, Text)                                                         \
  F(Num_batches, Integer)                                                          \
  F(Batch_ids_setup, Text)                                                         \
  F(Batches_setup, Integer)                                                        \
  F(Batch_ids_failed_setup, Text)                                                  \
  F(Batches_failed_setup, Integer)                                                 \
  F(Batch_ids_corrected, Text)                                                     \
  F(Batches_corrected, Integer)                                                    \
  F(Batch_ids_failed_correct, Text)                                                \
  F(Batches_failed_correct, Integer)                                               \
  F(Batch_ids_reverted, Text)                                                      \
  F(Batches_reverted, Integer)                                                     \
  F(Batch_ids_failed_revert, Text)                                                 \
  F(Batches_failed_revert, Integer)                                                \
  F(Batch_ids_cleared, Text)                                                       \
  F(Batches_cleared, Integer)                                                      \
  F(Batch_ids_failed_cleared, Text)                                                \
  F(Batches_failed_cleared, Integer)                                               \
  F(Batch_ids_skipped, Text)                                                       \
  F(Batches_skipped, Integer)                                                      \
  F(Batch_ids_untracked, Text)                                                     \
  F(Batches_untracked, Integer)                                                    \
  F(Created_by, Text)                                                              \
  F(Modified_by, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_BATCH_TABLE_SPEC)
}  // namespace bc2pg
