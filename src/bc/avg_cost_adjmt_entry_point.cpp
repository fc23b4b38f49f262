/*
 * Instantiates the avg_cost_adjmt_entry_point table by passing its field list to
 * BC2PG_DEFINE_TABLE.
 */
#include "bc/avg_cost_adjmt_entry_point.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_AVG_COST_ADJMT_ENTRY_POINT)
}  // namespace bc2pg
