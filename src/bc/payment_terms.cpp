/*
 * Turns the payment_terms field list from its header into definitions.
 */
#include "bc/payment_terms.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PAYMENT_TERMS)
}  // namespace bc2pg
