/*
 * Turns the payment_matching_details field list from its header into definitions.
 */
#include "bc/payment_matching_details.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PAYMENT_MATCHING_DETAILS)
}  // namespace bc2pg
