// The transfer_line table (BC table 5741): its record Transfer_line and its copier, staged in
// q.bc_transfer_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Row list for transfer lines. Every row is an F row, so none carries a quoted name of its own,
// and the rows expand in the order written. Document_no (text) and Line_no (integer) lead the
// list. Quantities come in pairs such as Qty_to_ship and Qty_to_ship_base, both tagged number,
// alongside Qty_per_unit_of_measure and the two rounding precisions, which are also number.
// Shipping_time and the whse handling times are text. Derived_from_line_no, Appl_to_item_entry and
// Dimension_set_id are integer.
#define BC2PG_TABLE_TRANSFER_LINE(TABLE, F, K)               \
  TABLE(Transfer_line, transfer_line, 5741, "transfer_line") \
  F(Document_no, text)                                       \
  F(Line_no, integer)                                        \
  F(Item_no, text)                                           \
  F(Quantity, number)                                        \
  F(Unit_of_measure, text)                                   \
  F(Qty_to_ship, number)                                     \
  F(Qty_to_receive, number)                                  \
  F(Quantity_shipped, number)                                \
  F(Quantity_received, number)                               \
  F(Status, text)                                            \
  F(Shortcut_dimension_1_code, text)                         \
  F(Shortcut_dimension_2_code, text)                         \
  F(Description, text)                                       \
  F(Gen_prod_posting_group, text)                            \
  F(Inventory_posting_group, text)                           \
  F(Quantity_base, number)                                   \
  F(Outstanding_qty_base, number)                            \
  F(Qty_to_ship_base, number)                                \
  F(Qty_shipped_base, number)                                \
  F(Qty_to_receive_base, number)                             \
  F(Qty_received_base, number)                               \
  F(Qty_per_unit_of_measure, number)                         \
  F(Unit_of_measure_code, text)                              \
  F(Outstanding_quantity, number)                            \
  F(Gross_weight, number)                                    \
  F(Net_weight, number)                                      \
  F(Unit_volume, number)                                     \
  F(Qty_rounding_precision, number)                          \
  F(Qty_rounding_precision_base, number)                     \
  F(Variant_code, text)                                      \
  F(Units_per_parcel, number)                                \
  F(Description_2, text)                                     \
  F(In_transit_code, text)                                   \
  F(Qty_in_transit, number)                                  \
  F(Qty_in_transit_base, number)                             \
  F(Transfer_from_code, text)                                \
  F(Transfer_to_code, text)                                  \
  F(Shipment_date, date_only)                                \
  F(Receipt_date, date_only)                                 \
  F(Derived_from_line_no, integer)                           \
  F(Shipping_agent_code, text)                               \
  F(Shipping_agent_service_code, text)                       \
  F(Appl_to_item_entry, integer)                             \
  F(Reserved_quantity_inbnd, number)                         \
  F(Reserved_quantity_outbnd, number)                        \
  F(Reserved_qty_inbnd_base, number)                         \
  F(Reserved_qty_outbnd_base, number)                        \
  F(Shipping_time, text)                                     \
  F(Reserved_quantity_shipped, number)                       \
  F(Reserved_qty_shipped_base, number)                       \
  F(Direct_transfer, boolean)                                \
  F(Dimension_set_id, integer)                               \
  F(Item_category_code, text)                                \
  F(Whse_inbnd_otsdg_qty_base, number)                       \
  F(Whse_outbnd_otsdg_qty_base, number)                      \
  F(Completely_shipped, boolean)                             \
  F(Completely_received, boolean)                            \
  F(Outbound_whse_handling_time, text)                       \
  F(Inbound_whse_handling_time, text)                        \
  F(Sust_account_no, text)                                   \
  F(Sust_account_name, text)                                 \
  F(Sust_account_category, text)                             \
  F(Sust_account_subcategory, text)                          \
  F(Co2e_per_unit, number)                                   \
  F(Total_co2e, number)                                      \
  F(Posted_shipped_total_co2e, number)                       \
  F(Transfer_from_bin_code, text)                            \
  F(Transfer_to_bin_code, text)                              \
  F(Custom_transit_number, text)                             \
  F(Sat_customs_document_type, text)                         \
  F(Wmdm_transfer_origin, text)                              \
  F(Planning_flexibility, text)

namespace bc2pg {
// Passes the list by name so the declaring macro invokes it with its own TABLE, F and K inside
// bc2pg. Completely_shipped, Completely_received and Direct_transfer are the boolean rows.
// Shipment_date and Receipt_date are the date_only rows. Status, Planning_flexibility and
// Wmdm_transfer_origin are plain text. Some rows share a name and tag with the
// transfer_shipment_line list, such as Transfer_from_bin_code, Custom_transit_number and
// Sust_account_no. That list is still a separate macro, so adding, moving or retyping a row here
// leaves the other table's generated record as it was.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TRANSFER_LINE)
}  // namespace bc2pg
