// The bssi_stripe_product2 table (BC table 23065651): its record Bssi_stripe_product2 and its copier, staged
// in q.bc_bssi_stripe_product2. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_STRIPE_PRODUCT2(TABLE, F, K)                                 \
  TABLE(Bssi_stripe_product2, bssi_stripe_product2, 23065651, "bssi_stripe_product2") \
  F(Bssi_id, Text)                                                                    \
  F(Bssi_name, Text)                                                                  \
  F(Bssi_module, Text)                                                                \
  F(Bssi_product_family, Text)                                                        \
  F(Bssi_allowed_entity_up_to, Integer)                                               \
  F(Bssi_visibility, Boolean)                                                         \
  F(Bssi_is_addi_crg_prod, Boolean)                                                   \
  F(Bssi_partner_code, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_STRIPE_PRODUCT2)
}  // namespace bc2pg
