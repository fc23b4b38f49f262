// The sent_notification_entry table (BC table 1514): its record Sent_notification_entry and its copier,
// staged in q.bc_sent_notification_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SENT_NOTIFICATION_ENTRY(TABLE, F, K)                                   \
  TABLE(Sent_notification_entry, sent_notification_entry, 1514, "sent_notification_entry") \
  F(Id, Integer)                                                                           \
  F(Type, Text)                                                                            \
  F(Recipient_user_id, Text)                                                               \
  F(Triggered_by_record, Text)                                                             \
  F(Link_target_page, Integer)                                                             \
  F(Custom_link, Text)                                                                     \
  F(Created_date_time, Date_time)                                                          \
  F(Created_by, Text)                                                                      \
  F(Sent_date_time, Date_time)                                                             \
  F(Notification_content, Bytes)                                                           \
  F(Notification_method, Text)                                                             \
  F(Aggregated_with_entry, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SENT_NOTIFICATION_ENTRY)
}  // namespace bc2pg
