// The user_security_status table (BC table 9062): its record User_security_status and its copier, staged in
// q.bc_user_security_status. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_USER_SECURITY_STATUS(TABLE, F, K)                             \
  TABLE(User_security_status, user_security_status, 9062, "user_security_status") \
  F(User_security_id, text)                                                       \
  F(User_name, text)                                                              \
  F(Full_name, text)                                                              \
  F(Reviewed, boolean)                                                            \
  F(Belongs_to_user_group, boolean)                                               \
  F(Users_to_review, integer)                                                     \
  F(Users_not_group_members, integer)                                             \
  F(Cds_integration_errors, integer)                                              \
  F(Coupled_data_synch_errors, integer)                                           \
  F(User_exists, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_USER_SECURITY_STATUS)
}  // namespace bc2pg
