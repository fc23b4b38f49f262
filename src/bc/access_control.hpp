// The access_control table (BC table 2000000053): its record Access_control and its copier, staged in
// q.bc_access_control. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ACCESS_CONTROL(TABLE, F, K)                       \
  TABLE(Access_control, access_control, 2000000053, "access_control") \
  F(User_security_id, text)                                           \
  F(Role_id, text)                                                    \
  F(Company_name, text)                                               \
  F(User_name, text)                                                  \
  F(Role_name, text)                                                  \
  F(Scope, text)                                                      \
  F(App_id, text)                                                     \
  F(App_name, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ACCESS_CONTROL)
}  // namespace bc2pg
