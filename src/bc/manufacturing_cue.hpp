// The manufacturing_cue table (BC table 9056): its record Manufacturing_cue and its copier, staged in
// q.bc_manufacturing_cue. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_MANUFACTURING_CUE(TABLE, F, K)                                \
  TABLE(Manufacturing_cue, manufacturing_cue, 9056, "manufacturing_cue")          \
  F(Primary_key, Text)                                                            \
  F(Planned_prod_orders_all, Integer)                                             \
  F(Firm_plan_prod_orders_all, Integer)                                           \
  F(Released_prod_orders_all, Integer)                                            \
  F(Prod_boms_under_development, Integer)                                         \
  F(Routings_under_development, Integer)                                          \
  F(Purchase_orders, Integer)                                                     \
  F(Prod_orders_routings_in_queue, Integer)                                       \
  F(Prod_orders_routings_in_prog, Integer)                                        \
  F(Invt_picks_to_production, Integer)                                            \
  F(Invt_put_aways_from_prod, Integer)                                            \
  F(Rlsd_prod_orders_until_today, Integer)                                        \
  F(Simulated_prod_orders, Integer)                                               \
  F(Date_filter, Date_only)                                                       \
  F(User_id_filter, Text)                                                         \
  F(Bssi_planned_prod_orders_all, Integer)                                        \
  F(Bssi_firm_plan_prod_orders_all, Integer)                                      \
  F(Bssi_released_prod_orders_all, Integer)                                       \
  F(Bssi_routingsunder_development, Integer)                                      \
  F(Bssi_purchase_orders, Integer)                                                \
  K(Bssi_prod_orders_routingsin_queue, Integer, "bssi_prod_orders_routingsin_qu") \
  K(Bssi_prod_orders_routingsin_prog, Integer, "bssi_prod_orders_routingsin_pr")  \
  K(Bssi_rlsd_prod_orders_until_today, Integer, "bssi_rlsd_prod_orders_until_to") \
  F(Bssi_simulated_prod_orders, Integer)                                          \
  F(Bssi_global_dimension1_filter, Text)                                          \
  F(Bssi_global_dimension2_filter, Text)                                          \
  F(Bssi_entity_filter, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_MANUFACTURING_CUE)
}  // namespace bc2pg
