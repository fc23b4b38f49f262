/*
 * Expands the transfer_shipment_line row list into its table definitions.
 */
#include "bc/transfer_shipment_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TRANSFER_SHIPMENT_LINE)
}  // namespace bc2pg
