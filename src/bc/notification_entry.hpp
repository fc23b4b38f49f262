// The notification_entry table (BC table 1511): its record Notification_entry and its copier, staged in
// q.bc_notification_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_NOTIFICATION_ENTRY(TABLE, F, K)                         \
  TABLE(Notification_entry, notification_entry, 1511, "notification_entry") \
  F(Id, Integer)                                                            \
  F(Type, Text)                                                             \
  F(Recipient_user_id, Text)                                                \
  F(Triggered_by_record, Text)                                              \
  F(Link_target_page, Integer)                                              \
  F(Custom_link, Text)                                                      \
  F(Error_message, Text)                                                    \
  F(Created_date_time, Date_time)                                           \
  F(Created_by, Text)                                                       \
  F(Sender_user_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NOTIFICATION_ENTRY)
}  // namespace bc2pg
