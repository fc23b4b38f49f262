// The bssi_stripe_plan_tiers table (BC table 23065665): its record Bssi_stripe_plan_tiers and its copier,
// staged in q.bc_bssi_stripe_plan_tiers. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_STRIPE_PLAN_TIERS(TABLE, F, K)                                     \
  TABLE(Bssi_stripe_plan_tiers, bssi_stripe_plan_tiers, 23065665, "bssi_stripe_plan_tiers") \
  F(Bssi_id, text)                                                                          \
  F(Bssi_tiers_index, integer)                                                              \
  F(Bssi_product_family, text)                                                              \
  F(Bssi_product_id, text)                                                                  \
  F(Bssi_product_name, text)                                                                \
  F(Bssi_up_to_qty, integer)                                                                \
  F(Bssi_per_unit_amount, number)                                                           \
  F(Bssi_flat_fee_amount, number)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_STRIPE_PLAN_TIERS)
}  // namespace bc2pg
