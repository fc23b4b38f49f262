// The dimension_correction table (BC table 2582): its record Dimension_correction and its copier, staged in
// q.bc_dimension_correction. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DIMENSION_CORRECTION(TABLE, F, K)                             \
  TABLE(Dimension_correction, dimension_correction, 2582, "dimension_correction") \
  F(Entry_no, Integer)                                                            \
  F(Status, Text)                                                                 \
  F(Description, Text)                                                            \
  F(Generated_set_ids, Boolean)                                                   \
  F(Total_updated_ledger_entries, Integer)                                        \
  F(Invalidated, Boolean)                                                         \
  F(Total_selected_ledger_entries, Integer)                                       \
  F(Undo_last_ledger_entry_no, Integer)                                           \
  F(Error_message, Text)                                                          \
  F(Completed, Boolean)                                                           \
  F(Last_job_queue_entry_id, Text)                                                \
  F(Generated_selected_entries, Boolean)                                          \
  F(Validated_selected_entries, Boolean)                                          \
  F(Last_updated_entry_no, Integer)                                               \
  F(Last_validated_entry_no, Integer)                                             \
  F(Started_correction, Boolean)                                                  \
  F(Validation_errors_register_id, Text)                                          \
  F(Validated_at, Date_time)                                                      \
  F(Validation_message, Bytes)                                                    \
  F(Update_analysis_views, Boolean)                                               \
  F(Update_analysis_views_status, Text)                                           \
  F(Update_analysis_views_error, Bytes)                                           \
  F(Analysis_view_update_type, Text)                                              \
  F(Update_analysis_view_job_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DIMENSION_CORRECTION)
}  // namespace bc2pg
