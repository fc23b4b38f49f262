/*
 * Builds the tenant_permission_set record and copier that its header declares.
 */
#include "bc/tenant_permission_set.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TENANT_PERMISSION_SET)
}  // namespace bc2pg
