// The notification_entry table (BC table 1511): its record Notification_entry and its copier, staged in
// q.bc_notification_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_NOTIFICATION_ENTRY(TABLE, F, K)                         \
  TABLE(Notification_entry, notification_entry, 1511, "notification_entry") \
  F(Id, integer)                                                            \
  F(Type, text)                                                             \
  F(Recipient_user_id, text)                                                \
  F(Triggered_by_record, text)                                              \
  F(Link_target_page, integer)                                              \
  F(Custom_link, text)                                                      \
  F(Error_message, text)                                                    \
  F(Created_date_time, date_time)                                           \
  F(Created_by, text)                                                       \
  F(Sender_user_id, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NOTIFICATION_ENTRY)
}  // namespace bc2pg
