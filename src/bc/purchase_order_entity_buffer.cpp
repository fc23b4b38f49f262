/*
 * Expands the purchase_order_entity_buffer field list through BC2PG_DEFINE_TABLE in namespace
 * bc2pg.
 */
#include "bc/purchase_order_entity_buffer.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PURCHASE_ORDER_ENTITY_BUFFER)
}  // namespace bc2pg
