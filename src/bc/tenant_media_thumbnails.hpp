// The tenant_media_thumbnails table (BC table 2000000185): its record Tenant_media_thumbnails and its copier,
// staged in q.bc_tenant_media_thumbnails. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TENANT_MEDIA_THUMBNAILS(TABLE, F, K)                                         \
  TABLE(Tenant_media_thumbnails, tenant_media_thumbnails, 2000000185, "tenant_media_thumbnails") \
  F(Id, Text)                                                                                    \
  F(Media_id, Text)                                                                              \
  K(Content, Bytes, "content_1")                                                                 \
  F(Mime_type, Text)                                                                             \
  F(Height, Integer)                                                                             \
  F(Width, Integer)                                                                              \
  F(Company_name, Text)                                                                          \
  F(Embedded, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TENANT_MEDIA_THUMBNAILS)
}  // namespace bc2pg
