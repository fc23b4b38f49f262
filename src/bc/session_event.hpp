// The session_event table (BC table 2000000111): its record Session_event and its copier, staged in
// q.bc_session_event. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SESSION_EVENT(TABLE, F, K)                     \
  TABLE(Session_event, session_event, 2000000111, "session_event") \
  F(User_sid, text)                                                \
  F(Server_instance_id, integer)                                   \
  F(Session_id, integer)                                           \
  F(Event_type, text)                                              \
  F(Event_datetime, date_time)                                     \
  F(Client_type, text)                                             \
  F(Database_name, text)                                           \
  F(Client_computer_name, text)                                    \
  F(User_id, text)                                                 \
  F(Comment, text)                                                 \
  F(Session_unique_id, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SESSION_EVENT)
}  // namespace bc2pg
