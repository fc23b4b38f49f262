/*
 * Expands the purchase_header field list through BC2PG_DEFINE_TABLE inside namespace bc2pg.
 */
#include "bc/purchase_header.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PURCHASE_HEADER)
}  // namespace bc2pg
