// The bssi_stripe_customer2 table (BC table 23065650): its record Bssi_stripe_customer2 and its copier,
// staged in q.bc_bssi_stripe_customer2. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_STRIPE_CUSTOMER2(TABLE, F, K)                                   \
  TABLE(Bssi_stripe_customer2, bssi_stripe_customer2, 23065650, "bssi_stripe_customer2") \
  F(Bssi_id, Text)                                                                       \
  F(Bssi_account_balance, Integer)                                                       \
  F(Bssi_vat_id, Text)                                                                   \
  F(Bssi_currency, Text)                                                                 \
  F(Bssi_delinquent, Boolean)                                                            \
  F(Bssi_email, Text)                                                                    \
  F(Bssi_name, Text)                                                                     \
  F(Bssi_address, Text)                                                                  \
  F(Bssi_address_2, Text)                                                                \
  F(Bssi_postal_code, Text)                                                              \
  F(Bssi_city, Text)                                                                     \
  F(Bssi_state, Text)                                                                    \
  F(Bssi_country, Text)                                                                  \
  F(Bssi_phone, Text)                                                                    \
  F(Bssi_token_id, Text)                                                                 \
  F(Bssi_partner_name, Text)                                                             \
  F(Bssi_microsoft_acc_no, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_STRIPE_CUSTOMER2)
}  // namespace bc2pg
