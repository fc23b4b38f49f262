// The bssi_stripe_customer2 table (BC table 23065650): its record Bssi_stripe_customer2 and its copier,
// staged in q.bc_bssi_stripe_customer2. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_STRIPE_CUSTOMER2(TABLE, F, K)                                   \
  TABLE(Bssi_stripe_customer2, bssi_stripe_customer2, 23065650, "bssi_stripe_customer2") \
  F(Bssi_id, text)                                                                       \
  F(Bssi_account_balance, integer)                                                       \
  F(Bssi_vat_id, text)                                                                   \
  F(Bssi_currency, text)                                                                 \
  F(Bssi_delinquent, boolean)                                                            \
  F(Bssi_email, text)                                                                    \
  F(Bssi_name, text)                                                                     \
  F(Bssi_address, text)                                                                  \
  F(Bssi_address_2, text)                                                                \
  F(Bssi_postal_code, text)                                                              \
  F(Bssi_city, text)                                                                     \
  F(Bssi_state, text)                                                                    \
  F(Bssi_country, text)                                                                  \
  F(Bssi_phone, text)                                                                    \
  F(Bssi_token_id, text)                                                                 \
  F(Bssi_partner_name, text)                                                             \
  F(Bssi_microsoft_acc_no, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_STRIPE_CUSTOMER2)
}  // namespace bc2pg
