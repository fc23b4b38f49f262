// The inventory_setup table (BC table 313): its record Inventory_setup and its copier, staged in
// q.bc_inventory_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// TABLE(Inventory_setup, inventory_setup, 313, "inventory_setup") gives the record type, the
// lower-case name, the BC table number and the quoted name, followed by 57 F lines. Only three
// kinds appear: text, boolean and number, the last used solely for Default_dampener_percent.
// Fields whose names mention time or period are text, not a time kind, so an expansion treats them
// like any other text field. These are Default_safety_lead_time, Default_dampener_period,
// Average_cost_period, Outbound_whse_handling_time and Inbound_whse_handling_time. Every field
// ending in _nos is text as well.
#define BC2PG_TABLE_INVENTORY_SETUP(TABLE, F, K)                  \
  TABLE(Inventory_setup, inventory_setup, 313, "inventory_setup") \
  F(Primary_key, text)                                            \
  F(Automatic_cost_posting, boolean)                              \
  F(Location_mandatory, boolean)                                  \
  F(Item_nos, text)                                               \
  F(Automatic_cost_adjustment, text)                              \
  F(Cost_adjustment_logging, text)                                \
  F(Current_demand_forecast, text)                                \
  F(Use_forecast_on_variants, boolean)                            \
  F(Use_forecast_on_locations, boolean)                           \
  F(Combined_mps_mrp_calculation, boolean)                        \
  F(Prevent_negative_inventory, boolean)                          \
  F(Default_dampener_percent, number)                             \
  F(Default_safety_lead_time, text)                               \
  F(Blank_overflow_level, text)                                   \
  F(Default_dampener_period, text)                                \
  F(Variant_mandatory_if_exists, boolean)                         \
  F(Skip_prompt_to_create_item, boolean)                          \
  F(Copy_item_descr_to_entries, boolean)                          \
  F(Allow_inventory_adjustment, boolean)                          \
  F(Invt_cost_jnl_template_name, text)                            \
  F(Invt_cost_jnl_batch_name, text)                               \
  F(Transfer_order_nos, text)                                     \
  F(Posted_transfer_shpt_nos, text)                               \
  F(Posted_transfer_rcpt_nos, text)                               \
  F(Copy_comments_order_to_shpt, boolean)                         \
  F(Copy_comments_order_to_rcpt, boolean)                         \
  F(Nonstock_item_nos, text)                                      \
  F(Outbound_whse_handling_time, text)                            \
  F(Inbound_whse_handling_time, text)                             \
  F(Expected_cost_posting_to_g_l, boolean)                        \
  F(Default_costing_method, text)                                 \
  F(Average_cost_calc_type, text)                                 \
  F(Average_cost_period, text)                                    \
  F(Disable_cost_adjmt_signals, boolean)                          \
  F(Allow_invt_doc_reservation, boolean)                          \
  F(Invt_receipt_nos, text)                                       \
  F(Posted_invt_receipt_nos, text)                                \
  F(Invt_shipment_nos, text)                                      \
  F(Posted_invt_shipment_nos, text)                               \
  F(Copy_comments_to_invt_doc, boolean)                           \
  F(Direct_transfer_posting, text)                                \
  F(Posted_direct_trans_nos, text)                                \
  F(Package_nos, text)                                            \
  F(Phys_invt_order_nos, text)                                    \
  F(Posted_phys_invt_order_nos, text)                             \
  F(Invt_orders_package_tracking, boolean)                        \
  F(Package_caption, text)                                        \
  F(Item_group_dimension_code, text)                              \
  F(Inventory_put_away_nos, text)                                 \
  F(Inventory_pick_nos, text)                                     \
  F(Posted_invt_put_away_nos, text)                               \
  F(Posted_invt_pick_nos, text)                                   \
  F(Inventory_movement_nos, text)                                 \
  F(Registered_invt_movement_nos, text)                           \
  F(Internal_movement_nos, text)                                  \
  F(Vytlumitem_journal_batch, text)                               \
  F(Vytrokitem_journal_batch, text)

namespace bc2pg {
// BC2PG_DECLARE_TABLE receives this list by name and expands it inside bc2pg with its own TABLE, F
// and K. Any edit above therefore reaches every expansion at once, and no line here calls K. The
// fields reach the expansion in the written order, starting with Primary_key, so inserting one
// between two existing lines shifts the position of each later field. The final entry,
// Vytrokitem_journal_batch, has no trailing backslash. A field appended after it needs one added
// there, or the new line falls outside the macro and fails to compile.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_INVENTORY_SETUP)
}  // namespace bc2pg
