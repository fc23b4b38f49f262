/*
 * Expands the unplanned_demand row list into this unit's table definitions.
 */
#include "bc/unplanned_demand.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_UNPLANNED_DEMAND)
}  // namespace bc2pg
