/*
 * Defines the price_list_line table from the field list its header declares.
 */
#include "bc/price_list_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PRICE_LIST_LINE)
}  // namespace bc2pg
