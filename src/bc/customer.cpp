#include "bc/customer.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_CUSTOMER)
}  // namespace bc2pg
