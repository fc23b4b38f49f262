/*
 * Builds the nonstock_item_setup definitions from the field list in its header.
 */
#include "bc/nonstock_item_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_NONSTOCK_ITEM_SETUP)
}  // namespace bc2pg
