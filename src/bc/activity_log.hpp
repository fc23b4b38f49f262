// The activity_log table (BC table 710): its record Activity_log and its copier, staged in
// q.bc_activity_log. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ACTIVITY_LOG(TABLE, F, K)            \
  TABLE(Activity_log, activity_log, 710, "activity_log") \
  F(Id, Integer)                                         \
  F(Record_id, Text)                                     \
  F(Activity_date, Date_time)                            \
  F(User_id, Text)                                       \
  F(Status, Text)                                        \
  F(Context, Text)                                       \
  F(Description, Text)                                   \
  F(Activity_message, Text)                              \
  F(Detailed_info, Bytes)                                \
  F(Table_no_filter, Integer)                            \
  F(Amc_bank_web_log_status, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ACTIVITY_LOG)
}  // namespace bc2pg
