// The tenant_permission table (BC table 2000000166): its record Tenant_permission and its copier, staged in
// q.bc_tenant_permission. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// This is the row list for BC table 2000000166. That literal is below 2147483647, so in C++ it has
// type int. Read, Insert, Modify, Delete and Execute permission are all tagged text, as is
// Security_filter. Object_id is the only integer field. Every expansion reads the rows in this
// order. The last row, Type, has no trailing backslash, so a field appended after it needs one
// added to that row.
#define BC2PG_TABLE_TENANT_PERMISSION(TABLE, F, K)                             \
  TABLE(Tenant_permission, tenant_permission, 2000000166, "tenant_permission") \
  F(App_id, text)                                                              \
  F(Role_id, text)                                                             \
  F(Role_name, text)                                                           \
  F(Object_type, text)                                                         \
  F(Object_id, integer)                                                        \
  F(Object_name, text)                                                         \
  F(Read_permission, text)                                                     \
  F(Insert_permission, text)                                                   \
  F(Modify_permission, text)                                                   \
  F(Delete_permission, text)                                                   \
  F(Execute_permission, text)                                                  \
  F(Security_filter, text)                                                     \
  F(Type, text)

namespace bc2pg {
// Declares the names generated from this list inside namespace bc2pg.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TENANT_PERMISSION)
}  // namespace bc2pg
