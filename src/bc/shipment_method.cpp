/*
 * Includes the header so BC2PG_DEFINE_TABLE can expand the shipment_method field list.
 */
#include "bc/shipment_method.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SHIPMENT_METHOD)
}  // namespace bc2pg
