/*
 * Builds the customer_price_group definitions from the header's list.
 */
#include "bc/customer_price_group.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CUSTOMER_PRICE_GROUP)
}  // namespace bc2pg
