// The field_monitoring_setup table (BC table 1366): its record Field_monitoring_setup and its copier, staged
// in q.bc_field_monitoring_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FIELD_MONITORING_SETUP(TABLE, F, K)                                 \
  TABLE(Field_monitoring_setup, field_monitoring_setup, 1366, "field_monitoring_setup") \
  F(Primary_key, text)                                                                  \
  F(Monitor_status, boolean)                                                            \
  F(Notification_count, integer)                                                        \
  F(User_id, text)                                                                      \
  F(Email_account_id, text)                                                             \
  F(Email_account_name, text)                                                           \
  F(Email_connector, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FIELD_MONITORING_SETUP)
}  // namespace bc2pg
