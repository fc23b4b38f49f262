// The tenant_permission table (BC table 2000000166): its record Tenant_permission and its copier, staged in
// q.bc_tenant_permission. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TENANT_PERMISSION(TABLE, F, K)                             \
  TABLE(Tenant_permission, tenant_permission, 2000000166, "tenant_permission") \
  F(App_id, Text)                                                              \
  F(Role_id, Text)                                                             \
  F(Role_name, Text)                                                           \
  F(Object_type, Text)                                                         \
  F(Object_id, Integer)                                                        \
  F(Object_name, Text)                                                         \
  F(Read_permission, Text)                                                     \
  F(Insert_permission, Text)                                                   \
  F(Modify_permission, Text)                                                   \
  F(Delete_permission, Text)                                                   \
  F(Execute_permission, Text)                                                  \
  F(Security_filter, Text)                                                     \
  F(Type, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TENANT_PERMISSION)
}  // namespace bc2pg
