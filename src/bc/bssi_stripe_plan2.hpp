// The bssi_stripe_plan2 table (BC table 23065647): its record Bssi_stripe_plan2 and its copier, staged in
// q.bc_bssi_stripe_plan2. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_STRIPE_PLAN2(TABLE, F, K)                           \
  TABLE(Bssi_stripe_plan2, bssi_stripe_plan2, 23065647, "bssi_stripe_plan2") \
  F(Bssi_id, Text)                                                           \
  F(Bssi_product_id, Text)                                                   \
  F(Bssi_product_name, Text)                                                 \
  F(Bssi_amount, Integer)                                                    \
  F(Bssi_currency, Text)                                                     \
  F(Bssi_interval, Text)                                                     \
  F(Bssi_interval_count, Integer)                                            \
  F(Bssi_trial_period_days, Integer)                                         \
  F(Bssi_select, Boolean)                                                    \
  F(Bssi_level, Text)                                                        \
  F(Bssi_licensed, Integer)                                                  \
  F(Bssi_product_family, Text)                                               \
  F(Bssi_module, Text)                                                       \
  F(Total_amount, Number)                                                    \
  F(Trail_plan, Boolean)                                                     \
  F(Bssi_entities_allowed, Integer)                                          \
  F(Bssi_discount, Number)                                                   \
  F(Bssi_total, Number)                                                      \
  F(Bssi_coupon_code, Text)                                                  \
  F(Bssi_plan_name, Text)                                                    \
  F(Bssi_active, Boolean)                                                    \
  F(Bssi_license_type, Text)                                                 \
  F(Bssi_old_licensed_fu, Integer)                                           \
  F(Bssi_new_licensed_fu, Integer)                                           \
  F(Bssi_ic_bridge_licensed, Boolean)                                        \
  F(Bssi_mem_licensed, Boolean)                                              \
  F(Bssi_ic_bridge_licensed_md, Boolean)                                     \
  F(Bssi_is_memava_tax, Boolean)                                             \
  F(Bssi_tiers_mode, Text)                                                   \
  F(Bssi_divide_by, Integer)                                                 \
  F(Bssi_is_partner_plan, Boolean)                                           \
  K(Bssi_device_license_buffer_percent, Number, "bssi_device_license_buffer_per")

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_STRIPE_PLAN2)
}  // namespace bc2pg
