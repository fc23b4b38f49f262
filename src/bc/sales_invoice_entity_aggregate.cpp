/*
 * Expands the sales invoice entity aggregate field list through BC2PG_DEFINE_TABLE, matching its
 * header's declaration.
 */
#include "bc/sales_invoice_entity_aggregate.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SALES_INVOICE_ENTITY_AGGREGATE)
}  // namespace bc2pg
