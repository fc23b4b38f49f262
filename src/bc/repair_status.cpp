/*
 * Expands repair_status's field list into definitions via BC2PG_DEFINE_TABLE.
 */
#include "bc/repair_status.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_REPAIR_STATUS)
}  // namespace bc2pg
