/*
 * Expands the tenant_web_service row list into this unit's table definitions.
 */
#include "bc/tenant_web_service.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TENANT_WEB_SERVICE)
}  // namespace bc2pg
