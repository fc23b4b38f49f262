// The change_log_entry table (BC table 405): its record Change_log_entry and its copier, staged in
// q.bc_change_log_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CHANGE_LOG_ENTRY(TABLE, F, K)                    \
  TABLE(Change_log_entry, change_log_entry, 405, "change_log_entry") \
  F(Entry_no, Integer)                                               \
  F(Date_and_time, Date_time)                                        \
  F(Time, Time_only)                                                 \
  F(User_id, Text)                                                   \
  F(Table_no, Integer)                                               \
  F(Table_caption, Text)                                             \
  F(Field_no, Integer)                                               \
  F(Field_caption, Text)                                             \
  F(Type_of_change, Text)                                            \
  F(Old_value, Text)                                                 \
  F(New_value, Text)                                                 \
  F(Primary_key, Text)                                               \
  F(Primary_key_field_1_no, Integer)                                 \
  F(Primary_key_field_1_caption, Text)                               \
  F(Primary_key_field_1_value, Text)                                 \
  F(Primary_key_field_2_no, Integer)                                 \
  F(Primary_key_field_2_caption, Text)                               \
  F(Primary_key_field_2_value, Text)                                 \
  F(Primary_key_field_3_no, Integer)                                 \
  F(Primary_key_field_3_caption, Text)                               \
  F(Primary_key_field_3_value, Text)                                 \
  F(Record_id, Text)                                                 \
  K(Protected, Boolean, "protected_1")                               \
  F(Changed_record_system_id, Text)                                  \
  F(Notification_status, Text)                                       \
  F(Field_log_entry_feature, Text)                                   \
  F(Notification_message_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CHANGE_LOG_ENTRY)
}  // namespace bc2pg
