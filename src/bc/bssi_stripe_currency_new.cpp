#include "bc/bssi_stripe_currency_new.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_STRIPE_CURRENCY_NEW)
}  // namespace bc2pg
