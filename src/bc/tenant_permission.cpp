/*
 * Builds the tenant_permission record and copier that its header declares.
 */
#include "bc/tenant_permission.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TENANT_PERMISSION)
}  // namespace bc2pg
