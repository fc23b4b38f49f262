// The rc_headlines_user_data table (BC table 1458): its record Rc_headlines_user_data and its copier, staged
// in q.bc_rc_headlines_user_data. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_RC_HEADLINES_USER_DATA(TABLE, F, K)                                 \
  TABLE(Rc_headlines_user_data, rc_headlines_user_data, 1458, "rc_headlines_user_data") \
  F(User_id, text)                                                                      \
  F(Role_center_page_id, integer)                                                       \
  F(User_workdate, date_only)                                                           \
  F(Last_computed, date_time)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_RC_HEADLINES_USER_DATA)
}  // namespace bc2pg
