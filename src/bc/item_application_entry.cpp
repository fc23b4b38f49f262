/*
 * Emits the item_application_entry table's definitions by handing its field list to
 * BC2PG_DEFINE_TABLE.
 */
#include "bc/item_application_entry.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ITEM_APPLICATION_ENTRY)
}  // namespace bc2pg
