/*
 * Expands the bssi_mementity_payment_method list from its header into definitions inside bc2pg.
 */
#include "bc/bssi_mementity_payment_method.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_MEMENTITY_PAYMENT_METHOD)
}  // namespace bc2pg
