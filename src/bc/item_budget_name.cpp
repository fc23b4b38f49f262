/*
 * Emits the item_budget_name table's definitions from its field list.
 */
#include "bc/item_budget_name.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ITEM_BUDGET_NAME)
}  // namespace bc2pg
