// The change_log_entry table (BC table 405): its record Change_log_entry and its copier, staged in
// q.bc_change_log_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CHANGE_LOG_ENTRY(TABLE, F, K)                    \
  TABLE(Change_log_entry, change_log_entry, 405, "change_log_entry") \
  F(Entry_no, integer)                                               \
  F(Date_and_time, date_time)                                        \
  F(Time, time_only)                                                 \
  F(User_id, text)                                                   \
  F(Table_no, integer)                                               \
  F(Table_caption, text)                                             \
  F(Field_no, integer)                                               \
  F(Field_caption, text)                                             \
  F(Type_of_change, text)                                            \
  F(Old_value, text)                                                 \
  F(New_value, text)                                                 \
  F(Primary_key, text)                                               \
  F(Primary_key_field_1_no, integer)                                 \
  F(Primary_key_field_1_caption, text)                               \
  F(Primary_key_field_1_value, text)                                 \
  F(Primary_key_field_2_no, integer)                                 \
  F(Primary_key_field_2_caption, text)                               \
  F(Primary_key_field_2_value, text)                                 \
  F(Primary_key_field_3_no, integer)                                 \
  F(Primary_key_field_3_caption, text)                               \
  F(Primary_key_field_3_value, text)                                 \
  F(Record_id, text)                                                 \
  K(Protected, boolean, "protected_1")                               \
  F(Changed_record_system_id, text)                                  \
  F(Notification_status, text)                                       \
  F(Field_log_entry_feature, text)                                   \
  F(Notification_message_id, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CHANGE_LOG_ENTRY)
}  // namespace bc2pg
