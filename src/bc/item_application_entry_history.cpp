/*
 * Emits the item_application_entry_history table's definitions from its field list.
 */
#include "bc/item_application_entry_history.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ITEM_APPLICATION_ENTRY_HISTORY)
}  // namespace bc2pg
