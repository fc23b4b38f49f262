/*
 * Builds the o365_payment_service_logo definitions from its header's field list.
 */
#include "bc/o365_payment_service_logo.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_O365_PAYMENT_SERVICE_LOGO)
}  // namespace bc2pg
