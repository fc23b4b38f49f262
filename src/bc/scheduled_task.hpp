// The scheduled_task table (BC table 2000000175): its record Scheduled_task and its copier, staged in
// q.bc_scheduled_task. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// X-macro list. The caller supplies TABLE, F and K, and the F lines expand in the order written,
// Id first and Auth_delegation_type last. The second argument of F is a type tag, such as text,
// integer, boolean, date_time or bytes, and only the caller's F reads it. Every line but the last
// ends in a backslash. Appending a field means adding one to Auth_delegation_type's line.
// 2000000175 stays below 2147483647, so it fits a signed 32-bit int literal.
#define BC2PG_TABLE_SCHEDULED_TASK(TABLE, F, K)                       \
  TABLE(Scheduled_task, scheduled_task, 2000000175, "scheduled_task") \
  F(Id, text)                                                         \
  F(User_id, text)                                                    \
  F(User_name, text)                                                  \
  F(User_language_id, integer)                                        \
  F(User_format_id, integer)                                          \
  F(User_time_zone, text)                                             \
  F(User_app_id, text)                                                \
  F(Company, text)                                                    \
  F(Is_ready, boolean)                                                \
  F(Not_before, date_time)                                            \
  F(Run_codeunit, integer)                                            \
  F(Failure_codeunit, integer)                                        \
  F(Record, text)                                                     \
  F(Timeout, text)                                                    \
  F(Tenant_id, text)                                                  \
  F(Last_error, bytes)                                                \
  F(Auth_delegation_related_record, text)                             \
  F(Auth_delegation_type, text)

namespace bc2pg {
// The list is passed by name without arguments, so the preprocessor leaves it unexpanded until
// BC2PG_DECLARE_TABLE calls it with its own macros.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SCHEDULED_TASK)
}  // namespace bc2pg
