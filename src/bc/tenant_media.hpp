// The tenant_media table (BC table 2000000184): its record Tenant_media and its copier, staged in
// q.bc_tenant_media. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TENANT_MEDIA(TABLE, F, K)                   \
  TABLE(Tenant_media, tenant_media, 2000000184, "tenant_media") \
  F(Id, text)                                                   \
  F(Description, text)                                          \
  K(Content, bytes, "content_1")                                \
  F(Mime_type, text)                                            \
  F(Height, integer)                                            \
  F(Width, integer)                                             \
  F(Company_name, text)                                         \
  F(Expiration_date, date_time)                                 \
  F(Prohibit_cache, boolean)                                    \
  F(File_name, text)                                            \
  F(Security_token, text)                                       \
  F(Creating_user, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TENANT_MEDIA)
}  // namespace bc2pg
