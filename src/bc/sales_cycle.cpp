/*
 * Expands the sales_cycle field list from its header into table definitions.
 */
#include "bc/sales_cycle.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SALES_CYCLE)
}  // namespace bc2pg
