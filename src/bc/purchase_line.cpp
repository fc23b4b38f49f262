/*
 * Expands the purchase_line field list through BC2PG_DEFINE_TABLE inside namespace bc2pg.
 */
#include "bc/purchase_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PURCHASE_LINE)
}  // namespace bc2pg
