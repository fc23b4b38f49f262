// The scheduled_task table (BC table 2000000175): its record Scheduled_task and its copier, staged in
// q.bc_scheduled_task. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SCHEDULED_TASK(TABLE, F, K)                       \
  TABLE(Scheduled_task, scheduled_task, 2000000175, "scheduled_task") \
  F(Id, Text)                                                         \
  F(User_id, Text)                                                    \
  F(User_name, Text)                                                  \
  F(User_language_id, Integer)                                        \
  F(User_format_id, Integer)                                          \
  F(User_time_zone, Text)                                             \
  F(User_app_id, Text)                                                \
  F(Company, Text)                                                    \
  F(Is_ready, Boolean)                                                \
  F(Not_before, Date_time)                                            \
  F(Run_codeunit, Integer)                                            \
  F(Failure_codeunit, Integer)                                        \
  F(Record, Text)                                                     \
  F(Timeout, Text)                                                    \
  F(Tenant_id, Text)                                                  \
  F(Last_error, Bytes)                                                \
  F(Auth_delegation_related_record, Text)                             \
  F(Auth_delegation_type, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SCHEDULED_TASK)
}  // namespace bc2pg
