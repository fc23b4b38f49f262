/*
 * Turns the payment_registration_setup field list from its header into definitions.
 */
#include "bc/payment_registration_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PAYMENT_REGISTRATION_SETUP)
}  // namespace bc2pg
