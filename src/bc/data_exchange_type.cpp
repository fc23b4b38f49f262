/*
 * Builds data_exchange_type definitions from the list in its header.
 */
#include "bc/data_exchange_type.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DATA_EXCHANGE_TYPE)
}  // namespace bc2pg
