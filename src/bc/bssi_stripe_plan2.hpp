// The bssi_stripe_plan2 table (BC table 23065647): its record Bssi_stripe_plan2 and its copier, staged in
// q.bc_bssi_stripe_plan2. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_STRIPE_PLAN2(TABLE, F, K)                           \
  TABLE(Bssi_stripe_plan2, bssi_stripe_plan2, 23065647, "bssi_stripe_plan2") \
  F(Bssi_id, text)                                                           \
  F(Bssi_product_id, text)                                                   \
  F(Bssi_product_name, text)                                                 \
  F(Bssi_amount, integer)                                                    \
  F(Bssi_currency, text)                                                     \
  F(Bssi_interval, text)                                                     \
  F(Bssi_interval_count, integer)                                            \
  F(Bssi_trial_period_days, integer)                                         \
  F(Bssi_select, boolean)                                                    \
  F(Bssi_level, text)                                                        \
  F(Bssi_licensed, integer)                                                  \
  F(Bssi_product_family, text)                                               \
  F(Bssi_module, text)                                                       \
  F(Total_amount, number)                                                    \
  F(Trail_plan, boolean)                                                     \
  F(Bssi_entities_allowed, integer)                                          \
  F(Bssi_discount, number)                                                   \
  F(Bssi_total, number)                                                      \
  F(Bssi_coupon_code, text)                                                  \
  F(Bssi_plan_name, text)                                                    \
  F(Bssi_active, boolean)                                                    \
  F(Bssi_license_type, text)                                                 \
  F(Bssi_old_licensed_fu, integer)                                           \
  F(Bssi_new_licensed_fu, integer)                                           \
  F(Bssi_ic_bridge_licensed, boolean)                                        \
  F(Bssi_mem_licensed, boolean)                                              \
  F(Bssi_ic_bridge_licensed_md, boolean)                                     \
  F(Bssi_is_memava_tax, boolean)                                             \
  F(Bssi_tiers_mode, text)                                                   \
  F(Bssi_divide_by, integer)                                                 \
  F(Bssi_is_partner_plan, boolean)                                           \
  K(Bssi_device_license_buffer_percent, number, "bssi_device_license_buffer_per")

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_STRIPE_PLAN2)
}  // namespace bc2pg
