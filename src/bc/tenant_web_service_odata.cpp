/*
 * Expands the tenant_web_service_odata row list into its table definitions.
 */
#include "bc/tenant_web_service_odata.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TENANT_WEB_SERVICE_ODATA)
}  // namespace bc2pg
