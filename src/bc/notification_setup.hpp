// The notification_setup table (BC table 1512): its record Notification_setup and its copier, staged in
// q.bc_notification_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_NOTIFICATION_SETUP(TABLE, F, K)                         \
  TABLE(Notification_setup, notification_setup, 1512, "notification_setup") \
  F(User_id, text)                                                          \
  F(Notification_type, text)                                                \
  F(Notification_method, text)                                              \
  F(Schedule, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NOTIFICATION_SETUP)
}  // namespace bc2pg
