#include "bc/transfer_route.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TRANSFER_ROUTE)
}  // namespace bc2pg
