// The notification_schedule table (BC table 1513): its record Notification_schedule and its copier, staged in
// q.bc_notification_schedule. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// One F per field, in written order: seven boolean weekday fields from Monday to Sunday, a Time
// field typed time_only, and Date_of_month as integer, while the other six fields are text. The
// first two TABLE arguments, Notification_schedule and notification_schedule, differ only in case;
// the fourth repeats the second as a quoted string, and 1513 is the BC table number.
#define BC2PG_TABLE_NOTIFICATION_SCHEDULE(TABLE, F, K)                               \
  TABLE(Notification_schedule, notification_schedule, 1513, "notification_schedule") \
  F(User_id, text)                                                                   \
  F(Notification_type, text)                                                         \
  F(Recurrence, text)                                                                \
  F(Time, time_only)                                                                 \
  F(Daily_frequency, text)                                                           \
  F(Monday, boolean)                                                                 \
  F(Tuesday, boolean)                                                                \
  F(Wednesday, boolean)                                                              \
  F(Thursday, boolean)                                                               \
  F(Friday, boolean)                                                                 \
  F(Saturday, boolean)                                                               \
  F(Sunday, boolean)                                                                 \
  F(Date_of_month, integer)                                                          \
  F(Monthly_notification_date, text)                                                 \
  F(Last_scheduled_job, text)

namespace bc2pg {
// Declares the table from the list above; renaming the list macro means changing this line and the
// matching define in notification_schedule.cpp together.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NOTIFICATION_SCHEDULE)
}  // namespace bc2pg
