/*
 * Builds the tenant_license_state record and copier that its header declares.
 */
#include "bc/tenant_license_state.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TENANT_LICENSE_STATE)
}  // namespace bc2pg
