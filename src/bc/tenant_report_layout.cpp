/*
 * Expands the tenant_report_layout row list into this unit's table definitions.
 */
#include "bc/tenant_report_layout.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TENANT_REPORT_LAYOUT)
}  // namespace bc2pg
