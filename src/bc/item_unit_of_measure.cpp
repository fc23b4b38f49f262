/*
 * Emits the item_unit_of_measure table's definitions from its field list.
 */
#include "bc/item_unit_of_measure.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ITEM_UNIT_OF_MEASURE)
}  // namespace bc2pg
