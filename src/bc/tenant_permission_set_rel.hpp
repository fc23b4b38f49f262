// The tenant_permission_set_rel table (BC table 2000000253): its record Tenant_permission_set_rel and its
// copier, staged in q.bc_tenant_permission_set_rel. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TENANT_PERMISSION_SET_REL(TABLE, F, K)                                             \
  TABLE(Tenant_permission_set_rel, tenant_permission_set_rel, 2000000253, "tenant_permission_set_rel") \
  F(App_id, text)                                                                                      \
  F(Role_id, text)                                                                                     \
  F(Related_app_id, text)                                                                              \
  F(Related_role_id, text)                                                                             \
  F(Type, text)                                                                                        \
  F(Related_scope, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TENANT_PERMISSION_SET_REL)
}  // namespace bc2pg
