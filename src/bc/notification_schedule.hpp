// The notification_schedule table (BC table 1513): its record Notification_schedule and its copier, staged in
// q.bc_notification_schedule. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_NOTIFICATION_SCHEDULE(TABLE, F, K)                               \
  TABLE(Notification_schedule, notification_schedule, 1513, "notification_schedule") \
  F(User_id, Text)                                                                   \
  F(Notification_type, Text)                                                         \
  F(Recurrence, Text)                                                                \
  F(Time, Time_only)                                                                 \
  F(Daily_frequency, Text)                                                           \
  F(Monday, Boolean)                                                                 \
  F(Tuesday, Boolean)                                                                \
  F(Wednesday, Boolean)                                                              \
  F(Thursday, Boolean)                                                               \
  F(Friday, Boolean)                                                                 \
  F(Saturday, Boolean)                                                               \
  F(Sunday, Boolean)                                                                 \
  F(Date_of_month, Integer)                                                          \
  F(Monthly_notification_date, Text)                                                 \
  F(Last_scheduled_job, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NOTIFICATION_SCHEDULE)
}  // namespace bc2pg
