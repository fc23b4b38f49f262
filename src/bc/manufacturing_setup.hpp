// The manufacturing_setup table (BC table 99000765): its record Manufacturing_setup and its copier, staged in
// q.bc_manufacturing_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_MANUFACTURING_SETUP(TABLE, F, K)                               \
  TABLE(Manufacturing_setup, manufacturing_setup, 99000765, "manufacturing_setup") \
  F(Primary_key, Text)                                                             \
  F(Normal_starting_time, Time_only)                                               \
  F(Normal_ending_time, Time_only)                                                 \
  F(Doc_no_is_prod_order_no, Boolean)                                              \
  F(Cost_incl_setup, Boolean)                                                      \
  F(Dynamic_low_level_code, Boolean)                                               \
  F(Planning_warning, Boolean)                                                     \
  F(Simulated_order_nos, Text)                                                     \
  F(Planned_order_nos, Text)                                                       \
  F(Firm_planned_order_nos, Text)                                                  \
  F(Released_order_nos, Text)                                                      \
  F(Work_center_nos, Text)                                                         \
  F(Machine_center_nos, Text)                                                      \
  F(Production_bom_nos, Text)                                                      \
  F(Routing_nos, Text)                                                             \
  F(Current_production_forecast, Text)                                             \
  F(Use_forecast_on_variants, Boolean)                                             \
  F(Use_forecast_on_locations, Boolean)                                            \
  F(Combined_mps_mrp_calculation, Boolean)                                         \
  F(Components_at_location, Text)                                                  \
  F(Default_dampener_period, Text)                                                 \
  F(Default_dampener_percent, Number)                                              \
  F(Default_safety_lead_time, Text)                                                \
  F(Blank_overflow_level, Text)                                                    \
  F(Show_capacity_in, Text)                                                        \
  F(Default_consum_calc_based_on, Text)                                            \
  F(Finish_order_without_output, Boolean)                                          \
  F(Inc_non_inv_cost_to_prod, Boolean)                                             \
  F(Load_sku_cost_on_manufacturing, Boolean)                                       \
  F(Manual_scheduling, Boolean)                                                    \
  F(Safety_lead_time_for_man_sch, Text)                                            \
  F(Default_gen_bus_post_group, Text)                                              \
  F(Default_flushing_method, Text)                                                 \
  F(Preset_output_quantity, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_MANUFACTURING_SETUP)
}  // namespace bc2pg
