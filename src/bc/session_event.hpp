// The session_event table (BC table 2000000111): its record Session_event and its copier, staged in
// q.bc_session_event. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SESSION_EVENT(TABLE, F, K)                     \
  TABLE(Session_event, session_event, 2000000111, "session_event") \
  F(User_sid, Text)                                                \
  F(Server_instance_id, Integer)                                   \
  F(Session_id, Integer)                                           \
  F(Event_type, Text)                                              \
  F(Event_datetime, Date_time)                                     \
  F(Client_type, Text)                                             \
  F(Database_name, Text)                                           \
  F(Client_computer_name, Text)                                    \
  F(User_id, Text)                                                 \
  F(Comment, Text)                                                 \
  F(Session_unique_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SESSION_EVENT)
}  // namespace bc2pg
