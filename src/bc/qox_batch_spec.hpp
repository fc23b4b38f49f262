// The qox_batch_spec table (BC table 54120): its record Qox_batch_spec and its copier, staged in
// q.bc_qox_batch_spec. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_QOX_BATCH_SPEC(TABLE, F, K)                  \
  TABLE(Qox_batch_spec, qox_batch_spec, 54120, "qox_batch_spec") \
  F(No, Integer)                                                 \
  F(Batch_spec_display, Text)                                    \
  F(Scope_dim_change_no, Integer)                                \
  F(Batch_spec_step, Text)                                       \
  F(Rows_in_batch_spec, Integer)                                 \
  F(Error_message, Text)                                         \
  F(Num_batch_table_specs, Integer)                              \
  F(Table_spec_ids_setup, Text)                                  \
  F(Table_specs_setup, Integer)                                  \
  F(Table_spec_ids_failed_setup, Text)                           \
  F(Table_specs_failed_setup, Integer)                           \
  F(Table_spec_ids_corrected, Text)                              \
  F(Table_specs_corrected, Integer)                              \
  F(Table_spec_ids_failed_correct, Text)                         \
  F(Table_specs_failed_correct, Integer)                         \
  F(Table_spec_ids_reverted, Text)                               \
  F(Table_specs_reverted, Integer)                               \
  F(Table_spec_ids_failed_revert, Text)                          \
  F(Table_specs_failed_revert, Integer)                          \
  F(Table_spec_ids_cleared, Text)                                \
  F(Table_specs_cleared, Integer)                                \
  F(Table_spec_ids_failed_cleared, Text)                         \
  F(Table_specs_failed_cleared, Integer)                         \
  F(Table_spec_ids_skipped, Text)                                \
  F(Table_specs_skipped, Integer)                                \
  F(Table_spec_ids_untracked, Text)                              \
  F(Table_specs_untracked, Integer)                              \
  F(Created_by, Text)                                            \
  F(Modified_by, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_BATCH_SPEC)
}  // namespace bc2pg
