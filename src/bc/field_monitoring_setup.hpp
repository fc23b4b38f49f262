// The field_monitoring_setup table (BC table 1366): its record Field_monitoring_setup and its copier, staged
// in q.bc_field_monitoring_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FIELD_MONITORING_SETUP(TABLE, F, K)                                 \
  TABLE(Field_monitoring_setup, field_monitoring_setup, 1366, "field_monitoring_setup") \
  F(Primary_key, Text)                                                                  \
  F(Monitor_status, Boolean)                                                            \
  F(Notification_count, Integer)                                                        \
  F(User_id, Text)                                                                      \
  F(Email_account_id, Text)                                                             \
  F(Email_account_name, Text)                                                           \
  F(Email_connector, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FIELD_MONITORING_SETUP)
}  // namespace bc2pg
