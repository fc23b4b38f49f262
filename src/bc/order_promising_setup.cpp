/*
 * Turns the order_promising_setup field list from its header into definitions.
 */
#include "bc/order_promising_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ORDER_PROMISING_SETUP)
}  // namespace bc2pg
