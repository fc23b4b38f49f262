/*
 * Emits the item_tracking_code table's definitions by passing its field list to
 * BC2PG_DEFINE_TABLE.
 */
#include "bc/item_tracking_code.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ITEM_TRACKING_CODE)
}  // namespace bc2pg
