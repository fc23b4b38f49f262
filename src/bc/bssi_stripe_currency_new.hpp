// The bssi_stripe_currency_new table (BC table 23065662): its record Bssi_stripe_currency_new and its copier,
// staged in q.bc_bssi_stripe_currency_new. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_STRIPE_CURRENCY_NEW(TABLE, F, K)                                         \
  TABLE(Bssi_stripe_currency_new, bssi_stripe_currency_new, 23065662, "bssi_stripe_currency_new") \
  F(Bssi_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_STRIPE_CURRENCY_NEW)
}  // namespace bc2pg
