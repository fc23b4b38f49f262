// The manufacturing_cue table (BC table 9056): its record Manufacturing_cue and its copier, staged in
// q.bc_manufacturing_cue. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 9056, the only one shown that uses K. Most of its 27 entries are tagged
// integer; Primary_key and the filter fields are text, and Date_filter is date_only. K takes a
// third argument, an explicit name string. For Bssi_prod_orders_routingsin_queue the lowercased
// name is 33 characters, and the string keeps its first 30, bssi_prod_orders_routingsin_qu. The
// same 30-character cut gives the other two K strings. Names of 30 characters or fewer stay on F,
// such as Bssi_firm_plan_prod_orders_all at exactly 30. A new field longer than that would follow
// the K pattern.
#define BC2PG_TABLE_MANUFACTURING_CUE(TABLE, F, K)                                \
  TABLE(Manufacturing_cue, manufacturing_cue, 9056, "manufacturing_cue")          \
  F(Primary_key, text)                                                            \
  F(Planned_prod_orders_all, integer)                                             \
  F(Firm_plan_prod_orders_all, integer)                                           \
  F(Released_prod_orders_all, integer)                                            \
  F(Prod_boms_under_development, integer)                                         \
  F(Routings_under_development, integer)                                          \
  F(Purchase_orders, integer)                                                     \
  F(Prod_orders_routings_in_queue, integer)                                       \
  F(Prod_orders_routings_in_prog, integer)                                        \
  F(Invt_picks_to_production, integer)                                            \
  F(Invt_put_aways_from_prod, integer)                                            \
  F(Rlsd_prod_orders_until_today, integer)                                        \
  F(Simulated_prod_orders, integer)                                               \
  F(Date_filter, date_only)                                                       \
  F(User_id_filter, text)                                                         \
  F(Bssi_planned_prod_orders_all, integer)                                        \
  F(Bssi_firm_plan_prod_orders_all, integer)                                      \
  F(Bssi_released_prod_orders_all, integer)                                       \
  F(Bssi_routingsunder_development, integer)                                      \
  F(Bssi_purchase_orders, integer)                                                \
  K(Bssi_prod_orders_routingsin_queue, integer, "bssi_prod_orders_routingsin_qu") \
  K(Bssi_prod_orders_routingsin_prog, integer, "bssi_prod_orders_routingsin_pr")  \
  K(Bssi_rlsd_prod_orders_until_today, integer, "bssi_rlsd_prod_orders_until_to") \
  F(Bssi_simulated_prod_orders, integer)                                          \
  F(Bssi_global_dimension1_filter, text)                                          \
  F(Bssi_global_dimension2_filter, text)                                          \
  F(Bssi_entity_filter, text)

namespace bc2pg {
// Expands the list with BC2PG_DECLARE_TABLE inside bc2pg. manufacturing_cue.cpp expands the same
// list with BC2PG_DEFINE_TABLE, so the three K strings are set in this header alone.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_MANUFACTURING_CUE)
}  // namespace bc2pg
