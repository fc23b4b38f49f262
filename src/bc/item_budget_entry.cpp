/*
 * Emits the item_budget_entry table's definitions by passing its field list to BC2PG_DEFINE_TABLE.
 */
#include "bc/item_budget_entry.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ITEM_BUDGET_ENTRY)
}  // namespace bc2pg
