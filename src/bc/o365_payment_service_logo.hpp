// The o365_payment_service_logo table (BC table 2119): its record O365_payment_service_logo and its copier,
// staged in q.bc_o365_payment_service_logo. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_O365_PAYMENT_SERVICE_LOGO(TABLE, F, K)                                       \
  TABLE(O365_payment_service_logo, o365_payment_service_logo, 2119, "o365_payment_service_logo") \
  F(Entry_no, integer)                                                                           \
  F(Payment_service_id, integer)                                                                 \
  F(Media_resources_ref, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_O365_PAYMENT_SERVICE_LOGO)
}  // namespace bc2pg
