#include "bc/bssi_stripe_plan_tiers.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_STRIPE_PLAN_TIERS)
}  // namespace bc2pg
