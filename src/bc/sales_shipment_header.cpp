/*
 * Expands the sales shipment header field list through BC2PG_DEFINE_TABLE, matching the
 * declaration in its header.
 */
#include "bc/sales_shipment_header.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SALES_SHIPMENT_HEADER)
}  // namespace bc2pg
