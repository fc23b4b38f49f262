// The access_control table (BC table 2000000053): its record Access_control and its copier, staged in
// q.bc_access_control. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ACCESS_CONTROL(TABLE, F, K)                       \
  TABLE(Access_control, access_control, 2000000053, "access_control") \
  F(User_security_id, Text)                                           \
  F(Role_id, Text)                                                    \
  F(Company_name, Text)                                               \
  F(User_name, Text)                                                  \
  F(Role_name, Text)                                                  \
  F(Scope, Text)                                                      \
  F(App_id, Text)                                                     \
  F(App_name, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ACCESS_CONTROL)
}  // namespace bc2pg
