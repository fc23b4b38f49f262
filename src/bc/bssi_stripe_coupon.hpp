// The bssi_stripe_coupon table (BC table 23065641): its record Bssi_stripe_coupon and its copier, staged in
// q.bc_bssi_stripe_coupon. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_STRIPE_COUPON(TABLE, F, K)                             \
  TABLE(Bssi_stripe_coupon, bssi_stripe_coupon, 23065641, "bssi_stripe_coupon") \
  F(Bssiid, text)                                                               \
  F(Bssi_amount_off, number)                                                    \
  F(Bssi_currency, text)                                                        \
  F(Bssi_percent_off, integer)                                                  \
  F(Bssi_percent_off_precise, number)                                           \
  F(Bssi_valid, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_STRIPE_COUPON)
}  // namespace bc2pg
