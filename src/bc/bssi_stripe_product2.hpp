// The bssi_stripe_product2 table (BC table 23065651): its record Bssi_stripe_product2 and its copier, staged
// in q.bc_bssi_stripe_product2. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_STRIPE_PRODUCT2(TABLE, F, K)                                 \
  TABLE(Bssi_stripe_product2, bssi_stripe_product2, 23065651, "bssi_stripe_product2") \
  F(Bssi_id, text)                                                                    \
  F(Bssi_name, text)                                                                  \
  F(Bssi_module, text)                                                                \
  F(Bssi_product_family, text)                                                        \
  F(Bssi_allowed_entity_up_to, integer)                                               \
  F(Bssi_visibility, boolean)                                                         \
  F(Bssi_is_addi_crg_prod, boolean)                                                   \
  F(Bssi_partner_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_STRIPE_PRODUCT2)
}  // namespace bc2pg
