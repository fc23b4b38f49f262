// The user_personalization table (BC table 2000000073): its record User_personalization and its copier,
// staged in q.bc_user_personalization. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The body only invokes its TABLE, F and K parameters, so nothing is emitted until a caller such
// as BC2PG_DECLARE_TABLE or BC2PG_DEFINE_TABLE passes its own macros in. TABLE gets the record
// type, the snake name tied to q.bc_user_personalization, BC table 2000000073 and a quoted name.
// Each F gets a field and a type tag, in listed order. K is taken but not called here, so every
// table macro can be invoked with the same three arguments. Every line but the last ends in a
// backslash, so appending a field means adding one to the current last line.
#define BC2PG_TABLE_USER_PERSONALIZATION(TABLE, F, K)                                   \
  TABLE(User_personalization, user_personalization, 2000000073, "user_personalization") \
  F(User_sid, text)                                                                     \
  F(User_id, text)                                                                      \
  F(Full_name, text)                                                                    \
  F(Profile_id, text)                                                                   \
  F(App_id, text)                                                                       \
  F(Scope, text)                                                                        \
  F(Language_id, integer)                                                               \
  F(Language_name, text)                                                                \
  F(Company, text)                                                                      \
  F(Debugger_break_on_error, boolean)                                                   \
  F(Debugger_break_on_rec_changes, boolean)                                             \
  F(Debugger_skip_system_triggers, boolean)                                             \
  F(Locale_id, integer)                                                                 \
  F(Region, text)                                                                       \
  F(Time_zone, text)                                                                    \
  F(License_type, text)                                                                 \
  F(Role, text)                                                                         \
  F(Emit_version, integer)

namespace bc2pg {
// Expands the list inside bc2pg, the same namespace the .cpp wraps BC2PG_DEFINE_TABLE in.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_USER_PERSONALIZATION)
}  // namespace bc2pg
