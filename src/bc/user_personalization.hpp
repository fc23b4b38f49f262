// The user_personalization table (BC table 2000000073): its record User_personalization and its copier,
// staged in q.bc_user_personalization. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_USER_PERSONALIZATION(TABLE, F, K)                                   \
  TABLE(User_personalization, user_personalization, 2000000073, "user_personalization") \
  F(User_sid, Text)                                                                     \
  F(User_id, Text)                                                                      \
  F(Full_name, Text)                                                                    \
  F(Profile_id, Text)                                                                   \
  F(App_id, Text)                                                                       \
  F(Scope, Text)                                                                        \
  F(Language_id, Integer)                                                               \
  F(Language_name, Text)                                                                \
  F(Company, Text)                                                                      \
  F(Debugger_break_on_error, Boolean)                                                   \
  F(Debugger_break_on_rec_changes, Boolean)                                             \
  F(Debugger_skip_system_triggers, Boolean)                                             \
  F(Locale_id, Integer)                                                                 \
  F(Region, Text)                                                                       \
  F(Time_zone, Text)                                                                    \
  F(License_type, Text)                                                                 \
  F(Role, Text)                                                                         \
  F(Emit_version, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_USER_PERSONALIZATION)
}  // namespace bc2pg
