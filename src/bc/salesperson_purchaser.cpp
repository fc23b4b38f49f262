/*
 * Expands the salesperson purchaser field list through BC2PG_DEFINE_TABLE, matching the
 * declaration in its header.
 */
#include "bc/salesperson_purchaser.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SALESPERSON_PURCHASER)
}  // namespace bc2pg
