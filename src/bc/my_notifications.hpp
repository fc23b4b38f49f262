// The my_notifications table (BC table 1518): its record My_notifications and its copier, staged in
// q.bc_my_notifications. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_MY_NOTIFICATIONS(TABLE, F, K)                     \
  TABLE(My_notifications, my_notifications, 1518, "my_notifications") \
  F(User_id, text)                                                    \
  F(Notification_id, text)                                            \
  F(Apply_to_table_id, integer)                                       \
  K(Enabled, boolean, "enabled_1")                                    \
  F(Apply_to_table_filter, bytes)                                     \
  F(Name, text)                                                       \
  F(Description, bytes)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_MY_NOTIFICATIONS)
}  // namespace bc2pg
