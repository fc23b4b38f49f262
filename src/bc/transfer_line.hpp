// The transfer_line table (BC table 5741): its record Transfer_line and its copier, staged in
// q.bc_transfer_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TRANSFER_LINE(TABLE, F, K)               \
  TABLE(Transfer_line, transfer_line, 5741, "transfer_line") \
  F(Document_no, Text)                                       \
  F(Line_no, Integer)                                        \
  F(Item_no, Text)                                           \
  F(Quantity, Number)                                        \
  F(Unit_of_measure, Text)                                   \
  F(Qty_to_ship, Number)                                     \
  F(Qty_to_receive, Number)                                  \
  F(Quantity_shipped, Number)                                \
  F(Quantity_received, Number)                               \
  F(Status, Text)                                            \
  F(Shortcut_dimension_1_code, Text)                         \
  F(Shortcut_dimension_2_code, Text)                         \
  F(Description, Text)                                       \
  F(Gen_prod_posting_group, Text)                            \
  F(Inventory_posting_group, Text)                           \
  F(Quantity_base, Number)                                   \
  F(Outstanding_qty_base, Number)                            \
  F(Qty_to_ship_base, Number)                                \
  F(Qty_shipped_base, Number)                                \
  F(Qty_to_receive_base, Number)                             \
  F(Qty_received_base, Number)                               \
  F(Qty_per_unit_of_measure, Number)                         \
  F(Unit_of_measure_code, Text)                              \
  F(Outstanding_quantity, Number)                            \
  F(Gross_weight, Number)                                    \
  F(Net_weight, Number)                                      \
  F(Unit_volume, Number)                                     \
  F(Qty_rounding_precision, Number)                          \
  F(Qty_rounding_precision_base, Number)                     \
  F(Variant_code, Text)                                      \
  F(Units_per_parcel, Number)                                \
  F(Description_2, Text)                                     \
  F(In_transit_code, Text)                                   \
  F(Qty_in_transit, Number)                                  \
  F(Qty_in_transit_base, Number)                             \
  F(Transfer_from_code, Text)                                \
  F(Transfer_to_code, Text)                                  \
  F(Shipment_date, Date_only)                                \
  F(Receipt_date, Date_only)                                 \
  F(Derived_from_line_no, Integer)                           \
  F(Shipping_agent_code, Text)                               \
  F(Shipping_agent_service_code, Text)                       \
  F(Appl_to_item_entry, Integer)                             \
  F(Reserved_quantity_inbnd, Number)                         \
  F(Reserved_quantity_outbnd, Number)                        \
  F(Reserved_qty_inbnd_base, Number)                         \
  F(Reserved_qty_outbnd_base, Number)                        \
  F(Shipping_time, Text)                                     \
  F(Reserved_quantity_shipped, Number)                       \
  F(Reserved_qty_shipped_base, Number)                       \
  F(Direct_transfer, Boolean)                                \
  F(Dimension_set_id, Integer)                               \
  F(Item_category_code, Text)                                \
  F(Whse_inbnd_otsdg_qty_base, Number)                       \
  F(Whse_outbnd_otsdg_qty_base, Number)                      \
  F(Completely_shipped, Boolean)                             \
  F(Completely_received, Boolean)                            \
  F(Outbound_whse_handling_time, Text)                       \
  F(Inbound_whse_handling_time, Text)                        \
  F(Sust_account_no, Text)                                   \
  F(Sust_account_name, Text)                                 \
  F(Sust_account_category, Text)                             \
  F(Sust_account_subcategory, Text)                          \
  F(Co2e_per_unit, Number)                                   \
  F(Total_co2e, Number)                                      \
  F(Posted_shipped_total_co2e, Number)                       \
  F(Transfer_from_bin_code, Text)                            \
  F(Transfer_to_bin_code, Text)                              \
  F(Custom_transit_number, Text)                             \
  F(Sat_customs_document_type, Text)                         \
  F(Wmdm_transfer_origin, Text)                              \
  F(Planning_flexibility, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TRANSFER_LINE)
}  // namespace bc2pg
