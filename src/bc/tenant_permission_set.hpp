// The tenant_permission_set table (BC table 2000000165): its record Tenant_permission_set and its copier,
// staged in q.bc_tenant_permission_set. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TENANT_PERMISSION_SET(TABLE, F, K)                                     \
  TABLE(Tenant_permission_set, tenant_permission_set, 2000000165, "tenant_permission_set") \
  F(App_id, text)                                                                          \
  F(Role_id, text)                                                                         \
  F(Name, text)                                                                            \
  F(Assignable, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TENANT_PERMISSION_SET)
}  // namespace bc2pg
