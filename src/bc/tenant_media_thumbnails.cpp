/*
 * Builds the tenant_media_thumbnails record and copier that its header declares.
 */
#include "bc/tenant_media_thumbnails.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TENANT_MEDIA_THUMBNAILS)
}  // namespace bc2pg
