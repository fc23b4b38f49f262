/*
 * Emits the item_register table's definitions from its field list.
 */
#include "bc/item_register.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ITEM_REGISTER)
}  // namespace bc2pg
