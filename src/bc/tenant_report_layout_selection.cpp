/*
 * Expands the tenant_report_layout_selection row list into its table definitions.
 */
#include "bc/tenant_report_layout_selection.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TENANT_REPORT_LAYOUT_SELECTION)
}  // namespace bc2pg
