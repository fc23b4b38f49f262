// The user_security_status table (BC table 9062): its record User_security_status and its copier, staged in
// q.bc_user_security_status. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_USER_SECURITY_STATUS(TABLE, F, K)                             \
  TABLE(User_security_status, user_security_status, 9062, "user_security_status") \
  F(User_security_id, Text)                                                       \
  F(User_name, Text)                                                              \
  F(Full_name, Text)                                                              \
  F(Reviewed, Boolean)                                                            \
  F(Belongs_to_user_group, Boolean)                                               \
  F(Users_to_review, Integer)                                                     \
  F(Users_not_group_members, Integer)                                             \
  F(Cds_integration_errors, Integer)                                              \
  F(Coupled_data_synch_errors, Integer)                                           \
  F(User_exists, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_USER_SECURITY_STATUS)
}  // namespace bc2pg
