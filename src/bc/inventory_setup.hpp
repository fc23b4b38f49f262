// The inventory_setup table (BC table 313): its record Inventory_setup and its copier, staged in
// q.bc_inventory_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_INVENTORY_SETUP(TABLE, F, K)                  \
  TABLE(Inventory_setup, inventory_setup, 313, "inventory_setup") \
  F(Primary_key, Text)                                            \
  F(Automatic_cost_posting, Boolean)                              \
  F(Location_mandatory, Boolean)                                  \
  F(Item_nos, Text)                                               \
  F(Automatic_cost_adjustment, Text)                              \
  F(Cost_adjustment_logging, Text)                                \
  F(Current_demand_forecast, Text)                                \
  F(Use_forecast_on_variants, Boolean)                            \
  F(Use_forecast_on_locations, Boolean)                           \
  F(Combined_mps_mrp_calculation, Boolean)                        \
  F(Prevent_negative_inventory, Boolean)                          \
  F(Default_dampener_percent, Number)                             \
  F(Default_safety_lead_time, Text)                               \
  F(Blank_overflow_level, Text)                                   \
  F(Default_dampener_period, Text)                                \
  F(Variant_mandatory_if_exists, Boolean)                         \
  F(Skip_prompt_to_create_item, Boolean)                          \
  F(Copy_item_descr_to_entries, Boolean)                          \
  F(Allow_inventory_adjustment, Boolean)                          \
  F(Invt_cost_jnl_template_name, Text)                            \
  F(Invt_cost_jnl_batch_name, Text)                               \
  F(Transfer_order_nos, Text)                                     \
  F(Posted_transfer_shpt_nos, Text)                               \
  F(Posted_transfer_rcpt_nos, Text)                               \
  F(Copy_comments_order_to_shpt, Boolean)                         \
  F(Copy_comments_order_to_rcpt, Boolean)                         \
  F(Nonstock_item_nos, Text)                                      \
  F(Outbound_whse_handling_time, Text)                            \
  F(Inbound_whse_handling_time, Text)                             \
  F(Expected_cost_posting_to_g_l, Boolean)                        \
  F(Default_costing_method, Text)                                 \
  F(Average_cost_calc_type, Text)                                 \
  F(Average_cost_period, Text)                                    \
  F(Disable_cost_adjmt_signals, Boolean)                          \
  F(Allow_invt_doc_reservation, Boolean)                          \
  F(Invt_receipt_nos, Text)                                       \
  F(Posted_invt_receipt_nos, Text)                                \
  F(Invt_shipment_nos, Text)                                      \
  F(Posted_invt_shipment_nos, Text)                               \
  F(Copy_comments_to_invt_doc, Boolean)                           \
  F(Direct_transfer_posting, Text)                                \
  F(Posted_direct_trans_nos, Text)                                \
  F(Package_nos, Text)                                            \
  F(Phys_invt_order_nos, Text)                                    \
  F(Posted_phys_invt_order_nos, Text)                             \
  F(Invt_orders_package_tracking, Boolean)                        \
  F(Package_caption, Text)                                        \
  F(Item_group_dimension_code, Text)                              \
  F(Inventory_put_away_nos, Text)                                 \
  F(Inventory_pick_nos, Text)                                     \
  F(Posted_invt_put_away_nos, Text)                               \
  F(Posted_invt_pick_nos, Text)                                   \
  F(Inventory_movement_nos, Text)                                 \
  F(Registered_invt_movement_nos, Text)                           \
  F(Internal_movement_nos, Text)                                  \
  F(Vytlumitem_journal_batch, Text)                               \
  F(Vytrokitem_journal_batch, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_INVENTORY_SETUP)
}  // namespace bc2pg
