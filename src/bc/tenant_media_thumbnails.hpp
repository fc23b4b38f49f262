// The tenant_media_thumbnails table (BC table 2000000185): its record Tenant_media_thumbnails and its copier,
// staged in q.bc_tenant_media_thumbnails. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TENANT_MEDIA_THUMBNAILS(TABLE, F, K)                                         \
  TABLE(Tenant_media_thumbnails, tenant_media_thumbnails, 2000000185, "tenant_media_thumbnails") \
  F(Id, text)                                                                                    \
  F(Media_id, text)                                                                              \
  K(Content, bytes, "content_1")                                                                 \
  F(Mime_type, text)                                                                             \
  F(Height, integer)                                                                             \
  F(Width, integer)                                                                              \
  F(Company_name, text)                                                                          \
  F(Embedded, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TENANT_MEDIA_THUMBNAILS)
}  // namespace bc2pg
