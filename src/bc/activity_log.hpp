// The activity_log table (BC table 710): its record Activity_log and its copier, staged in
// q.bc_activity_log. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ACTIVITY_LOG(TABLE, F, K)            \
  TABLE(Activity_log, activity_log, 710, "activity_log") \
  F(Id, integer)                                         \
  F(Record_id, text)                                     \
  F(Activity_date, date_time)                            \
  F(User_id, text)                                       \
  F(Status, text)                                        \
  F(Context, text)                                       \
  F(Description, text)                                   \
  F(Activity_message, text)                              \
  F(Detailed_info, bytes)                                \
  F(Table_no_filter, integer)                            \
  F(Amc_bank_web_log_status, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ACTIVITY_LOG)
}  // namespace bc2pg
