/*
 * Instantiates the ava_subscription table by passing its field list to BC2PG_DEFINE_TABLE.
 */
#include "bc/ava_subscription.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_AVA_SUBSCRIPTION)
}  // namespace bc2pg
