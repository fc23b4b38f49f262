#include "bc/bssi_stripe_customer2.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_STRIPE_CUSTOMER2)
}  // namespace bc2pg
