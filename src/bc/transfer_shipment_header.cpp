/*
 * Expands the transfer_shipment_header row list into its table definitions.
 */
#include "bc/transfer_shipment_header.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TRANSFER_SHIPMENT_HEADER)
}  // namespace bc2pg
