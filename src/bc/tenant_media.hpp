// The tenant_media table (BC table 2000000184): its record Tenant_media and its copier, staged in
// q.bc_tenant_media. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TENANT_MEDIA(TABLE, F, K)                   \
  TABLE(Tenant_media, tenant_media, 2000000184, "tenant_media") \
  F(Id, Text)                                                   \
  F(Description, Text)                                          \
  K(Content, Bytes, "content_1")                                \
  F(Mime_type, Text)                                            \
  F(Height, Integer)                                            \
  F(Width, Integer)                                             \
  F(Company_name, Text)                                         \
  F(Expiration_date, Date_time)                                 \
  F(Prohibit_cache, Boolean)                                    \
  F(File_name, Text)                                            \
  F(Security_token, Text)                                       \
  F(Creating_user, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TENANT_MEDIA)
}  // namespace bc2pg
