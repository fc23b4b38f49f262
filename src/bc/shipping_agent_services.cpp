/*
 * Includes the header so BC2PG_DEFINE_TABLE can expand the shipping_agent_services field list.
 */
#include "bc/shipping_agent_services.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SHIPPING_AGENT_SERVICES)
}  // namespace bc2pg
