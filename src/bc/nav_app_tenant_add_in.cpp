/*
 * Builds the nav_app_tenant_add_in definitions from the field list in its header.
 */
#include "bc/nav_app_tenant_add_in.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_NAV_APP_TENANT_ADD_IN)
}  // namespace bc2pg
