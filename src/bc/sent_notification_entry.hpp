// The sent_notification_entry table (BC table 1514): its record Sent_notification_entry and its copier,
// staged in q.bc_sent_notification_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for the X-macro. Here Id carries the integer tag, while scheduled_task gives its Id
// the text tag, so tags are set per table and per field, not per name. Notification_content is the
// only bytes field. Created_date_time and Sent_date_time take date_time.
#define BC2PG_TABLE_SENT_NOTIFICATION_ENTRY(TABLE, F, K)                                   \
  TABLE(Sent_notification_entry, sent_notification_entry, 1514, "sent_notification_entry") \
  F(Id, integer)                                                                           \
  F(Type, text)                                                                            \
  F(Recipient_user_id, text)                                                               \
  F(Triggered_by_record, text)                                                             \
  F(Link_target_page, integer)                                                             \
  F(Custom_link, text)                                                                     \
  F(Created_date_time, date_time)                                                          \
  F(Created_by, text)                                                                      \
  F(Sent_date_time, date_time)                                                             \
  F(Notification_content, bytes)                                                           \
  F(Notification_method, text)                                                             \
  F(Aggregated_with_entry, integer)

namespace bc2pg {
// Passed uncalled, the name lets BC2PG_DECLARE_TABLE invoke it with its own TABLE, F and K inside
// bc2pg. The matching .cpp defines into that same namespace.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SENT_NOTIFICATION_ENTRY)
}  // namespace bc2pg
