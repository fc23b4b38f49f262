/*
 * Expands the detailed_cust_ledg_entry field listing through BC2PG_DEFINE_TABLE in this
 * translation unit.
 */
#include "bc/detailed_cust_ledg_entry.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DETAILED_CUST_LEDG_ENTRY)
}  // namespace bc2pg
