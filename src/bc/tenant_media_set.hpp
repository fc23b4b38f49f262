// The tenant_media_set table (BC table 2000000183): its record Tenant_media_set and its copier, staged in
// q.bc_tenant_media_set. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TENANT_MEDIA_SET(TABLE, F, K)                           \
  TABLE(Tenant_media_set, tenant_media_set, 2000000183, "tenant_media_set") \
  F(Id, text)                                                               \
  F(Media_id, text)                                                         \
  F(Company_name, text)                                                     \
  F(Media_index, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TENANT_MEDIA_SET)
}  // namespace bc2pg
