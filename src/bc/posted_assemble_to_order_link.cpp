/*
 * Turns the posted_assemble_to_order_link field list from its header into definitions.
 */
#include "bc/posted_assemble_to_order_link.hpp"

namespace bc2pg {
// The header is included first because it defines the list macro used here.
BC2PG_DEFINE_TABLE(BC2PG_TABLE_POSTED_ASSEMBLE_TO_ORDER_LINK)
}  // namespace bc2pg
