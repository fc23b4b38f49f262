/*
 * Pulls in BC2PG_TABLE_SHIPPING_AGENT, then expands it through BC2PG_DEFINE_TABLE in bc2pg.
 */
#include "bc/shipping_agent.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SHIPPING_AGENT)
}  // namespace bc2pg
