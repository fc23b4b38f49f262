// The qox_batch_spec table (BC table 54120): its record Qox_batch_spec and its copier, staged in
// q.bc_qox_batch_spec. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for the batch spec record, in the form TABLE then one F per field, each F naming a
// member and one of the column types integer or text. After Num_batch_table_specs come ten outcome
// pairs: setup, failed setup, corrected, failed correct, reverted, failed revert, cleared, failed
// cleared, skipped and untracked. Each pair is a text Table_spec_ids_* entry followed by an
// integer Table_specs_* entry. Nothing in the list ties the two halves of a pair together, so
// adding an outcome means adding both entries.
#define BC2PG_TABLE_QOX_BATCH_SPEC(TABLE, F, K)                  \
  TABLE(Qox_batch_spec, qox_batch_spec, 54120, "qox_batch_spec") \
  F(No, integer)                                                 \
  F(Batch_spec_display, text)                                    \
  F(Scope_dim_change_no, integer)                                \
  F(Batch_spec_step, text)                                       \
  F(Rows_in_batch_spec, integer)                                 \
  F(Error_message, text)                                         \
  F(Num_batch_table_specs, integer)                              \
  F(Table_spec_ids_setup, text)                                  \
  F(Table_specs_setup, integer)                                  \
  F(Table_spec_ids_failed_setup, text)                           \
  F(Table_specs_failed_setup, integer)                           \
  F(Table_spec_ids_corrected, text)                              \
  F(Table_specs_corrected, integer)                              \
  F(Table_spec_ids_failed_correct, text)                         \
  F(Table_specs_failed_correct, integer)                         \
  F(Table_spec_ids_reverted, text)                               \
  F(Table_specs_reverted, integer)                               \
  F(Table_spec_ids_failed_revert, text)                          \
  F(Table_specs_failed_revert, integer)                          \
  F(Table_spec_ids_cleared, text)                                \
  F(Table_specs_cleared, integer)                                \
  F(Table_spec_ids_failed_cleared, text)                         \
  F(Table_specs_failed_cleared, integer)                         \
  F(Table_spec_ids_skipped, text)                                \
  F(Table_specs_skipped, integer)                                \
  F(Table_spec_ids_untracked, text)                              \
  F(Table_specs_untracked, integer)                              \
  F(Created_by, text)                                            \
  F(Modified_by, text)

namespace bc2pg {
// Handing over the list macro's name lets BC2PG_DECLARE_TABLE expand it with its own TABLE, F and
// K arguments.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_BATCH_SPEC)
}  // namespace bc2pg
