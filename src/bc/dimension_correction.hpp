// The dimension_correction table (BC table 2582): its record Dimension_correction and its copier, staged in
// q.bc_dimension_correction. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// All 24 entries use F. The job and register references Last_job_queue_entry_id,
// Validation_errors_register_id and Update_analysis_view_job_id are text. Entry counters and
// positions such as Last_updated_entry_no and Undo_last_ledger_entry_no are integer.
// Validation_message and Update_analysis_views_error are the two bytes fields, and Validated_at is
// the only date_time field.
#define BC2PG_TABLE_DIMENSION_CORRECTION(TABLE, F, K)                             \
  TABLE(Dimension_correction, dimension_correction, 2582, "dimension_correction") \
  F(Entry_no, integer)                                                            \
  F(Status, text)                                                                 \
  F(Description, text)                                                            \
  F(Generated_set_ids, boolean)                                                   \
  F(Total_updated_ledger_entries, integer)                                        \
  F(Invalidated, boolean)                                                         \
  F(Total_selected_ledger_entries, integer)                                       \
  F(Undo_last_ledger_entry_no, integer)                                           \
  F(Error_message, text)                                                          \
  F(Completed, boolean)                                                           \
  F(Last_job_queue_entry_id, text)                                                \
  F(Generated_selected_entries, boolean)                                          \
  F(Validated_selected_entries, boolean)                                          \
  F(Last_updated_entry_no, integer)                                               \
  F(Last_validated_entry_no, integer)                                             \
  F(Started_correction, boolean)                                                  \
  F(Validation_errors_register_id, text)                                          \
  F(Validated_at, date_time)                                                      \
  F(Validation_message, bytes)                                                    \
  F(Update_analysis_views, boolean)                                               \
  F(Update_analysis_views_status, text)                                           \
  F(Update_analysis_views_error, bytes)                                           \
  F(Analysis_view_update_type, text)                                              \
  F(Update_analysis_view_job_id, text)

namespace bc2pg {
// The listing is passed unexpanded so the declaring macro can apply its own TABLE, F and K to the
// 24 entries. It sits inside bc2pg, which scopes whatever it declares for Dimension_correction.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DIMENSION_CORRECTION)
}  // namespace bc2pg
