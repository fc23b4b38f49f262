/*
 * Expands report_selection_warehouse's header field list into its definitions.
 */
#include "bc/report_selection_warehouse.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_REPORT_SELECTION_WAREHOUSE)
}  // namespace bc2pg
