/*
 * Builds the tenant_media record and copier that its header declares.
 */
#include "bc/tenant_media.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TENANT_MEDIA)
}  // namespace bc2pg
