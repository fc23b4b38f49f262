#include "bc/bssi_stripe_coupon.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_STRIPE_COUPON)
}  // namespace bc2pg
