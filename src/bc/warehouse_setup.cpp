/*
 * Applies BC2PG_DEFINE_TABLE to warehouse_setup's field list, included from its header.
 */
#include "bc/warehouse_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_WAREHOUSE_SETUP)
}  // namespace bc2pg
