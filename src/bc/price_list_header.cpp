/*
 * Defines the price_list_header table by expanding BC2PG_DEFINE_TABLE over its header's list.
 */
#include "bc/price_list_header.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PRICE_LIST_HEADER)
}  // namespace bc2pg
