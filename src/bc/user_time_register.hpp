// The user_time_register table (BC table 51): its record User_time_register and its copier, staged in
// q.bc_user_time_register. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_USER_TIME_REGISTER(TABLE, F, K)                       \
  TABLE(User_time_register, user_time_register, 51, "user_time_register") \
  F(User_id, text)                                                        \
  F(Date, date_only)                                                      \
  F(Minutes, number)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_USER_TIME_REGISTER)
}  // namespace bc2pg
