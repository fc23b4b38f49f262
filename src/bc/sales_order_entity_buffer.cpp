/*
 * Expands the sales order entity buffer field list through BC2PG_DEFINE_TABLE, matching its
 * header's declaration.
 */
#include "bc/sales_order_entity_buffer.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SALES_ORDER_ENTITY_BUFFER)
}  // namespace bc2pg
