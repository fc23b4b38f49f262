/*
 * Expands the sales quote entity buffer field list through BC2PG_DEFINE_TABLE, matching the
 * declaration in its header.
 */
#include "bc/sales_quote_entity_buffer.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SALES_QUOTE_ENTITY_BUFFER)
}  // namespace bc2pg
