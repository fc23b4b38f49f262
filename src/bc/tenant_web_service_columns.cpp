/*
 * Expands the tenant_web_service_columns row list into its table definitions.
 */
#include "bc/tenant_web_service_columns.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TENANT_WEB_SERVICE_COLUMNS)
}  // namespace bc2pg
