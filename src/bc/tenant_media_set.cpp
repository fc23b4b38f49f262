/*
 * Builds the tenant_media_set record and copier that its header declares.
 */
#include "bc/tenant_media_set.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TENANT_MEDIA_SET)
}  // namespace bc2pg
