// The manufacturing_setup table (BC table 99000765): its record Manufacturing_setup and its copier, staged in
// q.bc_manufacturing_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 99000765, with 34 F entries in the order written. Default_dampener_percent
// is the one field in all the lists shown that is tagged number. Normal_starting_time and
// Normal_ending_time are time_only. The period and lead-time fields, Default_dampener_period,
// Default_safety_lead_time and Safety_lead_time_for_man_sch, are tagged text, as are the _nos
// fields. No K is needed: Load_sku_cost_on_manufacturing lowercased is 30 characters, at the limit
// that manufacturing_cue keeps on F. The last entry carries no backslash, so a field added after
// Preset_output_quantity needs one appended to that line first.
#define BC2PG_TABLE_MANUFACTURING_SETUP(TABLE, F, K)                               \
  TABLE(Manufacturing_setup, manufacturing_setup, 99000765, "manufacturing_setup") \
  F(Primary_key, text)                                                             \
  F(Normal_starting_time, time_only)                                               \
  F(Normal_ending_time, time_only)                                                 \
  F(Doc_no_is_prod_order_no, boolean)                                              \
  F(Cost_incl_setup, boolean)                                                      \
  F(Dynamic_low_level_code, boolean)                                               \
  F(Planning_warning, boolean)                                                     \
  F(Simulated_order_nos, text)                                                     \
  F(Planned_order_nos, text)                                                       \
  F(Firm_planned_order_nos, text)                                                  \
  F(Released_order_nos, text)                                                      \
  F(Work_center_nos, text)                                                         \
  F(Machine_center_nos, text)                                                      \
  F(Production_bom_nos, text)                                                      \
  F(Routing_nos, text)                                                             \
  F(Current_production_forecast, text)                                             \
  F(Use_forecast_on_variants, boolean)                                             \
  F(Use_forecast_on_locations, boolean)                                            \
  F(Combined_mps_mrp_calculation, boolean)                                         \
  F(Components_at_location, text)                                                  \
  F(Default_dampener_period, text)                                                 \
  F(Default_dampener_percent, number)                                              \
  F(Default_safety_lead_time, text)                                                \
  F(Blank_overflow_level, text)                                                    \
  F(Show_capacity_in, text)                                                        \
  F(Default_consum_calc_based_on, text)                                            \
  F(Finish_order_without_output, boolean)                                          \
  F(Inc_non_inv_cost_to_prod, boolean)                                             \
  F(Load_sku_cost_on_manufacturing, boolean)                                       \
  F(Manual_scheduling, boolean)                                                    \
  F(Safety_lead_time_for_man_sch, text)                                            \
  F(Default_gen_bus_post_group, text)                                              \
  F(Default_flushing_method, text)                                                 \
  F(Preset_output_quantity, text)

namespace bc2pg {
// Expands the list through BC2PG_DECLARE_TABLE inside bc2pg, so what it declares for table
// 99000765 lives in that namespace while the list macro stays global.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_MANUFACTURING_SETUP)
}  // namespace bc2pg
