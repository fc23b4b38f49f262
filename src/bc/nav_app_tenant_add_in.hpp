// The nav_app_tenant_add_in table (BC table 2000000169): its record Nav_app_tenant_add_in and its copier,
// staged in q.bc_nav_app_tenant_add_in. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_NAV_APP_TENANT_ADD_IN(TABLE, F, K)                                     \
  TABLE(Nav_app_tenant_add_in, nav_app_tenant_add_in, 2000000169, "nav_app_tenant_add_in") \
  F(App_id, text)                                                                          \
  F(Add_in_name, text)                                                                     \
  F(Public_key_token, text)                                                                \
  K(Version_1, text, "version")                                                            \
  F(Category, text)                                                                        \
  F(Description, text)                                                                     \
  F(Resource, bytes)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NAV_APP_TENANT_ADD_IN)
}  // namespace bc2pg
