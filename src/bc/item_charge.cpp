/*
 * Emits the item_charge table's definitions by passing its field list to BC2PG_DEFINE_TABLE.
 */
#include "bc/item_charge.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ITEM_CHARGE)
}  // namespace bc2pg
