// The transfer_shipment_line table (BC table 5745): its record Transfer_shipment_line and its copier, staged
// in q.bc_transfer_shipment_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Row list for shipment lines. All rows are F rows, expanded in written order with the caller's
// TABLE, F and K. Document_no and Line_no open it, tagged text and integer. Transfer_order_no is
// text, while Trans_order_line_no, Derived_trans_order_line_no, Item_shpt_entry_no and
// Dimension_set_id are integer. Quantity, Quantity_base, Qty_per_unit_of_measure, both weights,
// Unit_volume, Units_per_parcel, Co2e_per_unit and Total_co2e are number. Shipment_date is the
// only date_only row, and Correction_line is the only boolean row.
#define BC2PG_TABLE_TRANSFER_SHIPMENT_LINE(TABLE, F, K)                                 \
  TABLE(Transfer_shipment_line, transfer_shipment_line, 5745, "transfer_shipment_line") \
  F(Document_no, text)                                                                  \
  F(Line_no, integer)                                                                   \
  F(Item_no, text)                                                                      \
  F(Quantity, number)                                                                   \
  F(Unit_of_measure, text)                                                              \
  F(Description, text)                                                                  \
  F(Shortcut_dimension_1_code, text)                                                    \
  F(Shortcut_dimension_2_code, text)                                                    \
  F(Gen_prod_posting_group, text)                                                       \
  F(Inventory_posting_group, text)                                                      \
  F(Quantity_base, number)                                                              \
  F(Qty_per_unit_of_measure, number)                                                    \
  F(Unit_of_measure_code, text)                                                         \
  F(Gross_weight, number)                                                               \
  F(Net_weight, number)                                                                 \
  F(Unit_volume, number)                                                                \
  F(Variant_code, text)                                                                 \
  F(Units_per_parcel, number)                                                           \
  F(Description_2, text)                                                                \
  F(Transfer_order_no, text)                                                            \
  F(Shipment_date, date_only)                                                           \
  F(Shipping_agent_code, text)                                                          \
  F(Shipping_agent_service_code, text)                                                  \
  F(In_transit_code, text)                                                              \
  F(Transfer_from_code, text)                                                           \
  F(Transfer_to_code, text)                                                             \
  F(Item_shpt_entry_no, integer)                                                        \
  F(Shipping_time, text)                                                                \
  F(Trans_order_line_no, integer)                                                       \
  F(Derived_trans_order_line_no, integer)                                               \
  F(Dimension_set_id, integer)                                                          \
  F(Item_category_code, text)                                                           \
  F(Correction_line, boolean)                                                           \
  F(Sust_account_no, text)                                                              \
  F(Sust_account_name, text)                                                            \
  F(Sust_account_category, text)                                                        \
  F(Sust_account_subcategory, text)                                                     \
  F(Co2e_per_unit, number)                                                              \
  F(Total_co2e, number)                                                                 \
  F(Transfer_from_bin_code, text)                                                       \
  F(Custom_transit_number, text)                                                        \
  F(Sat_customs_document_type, text)

namespace bc2pg {
// Passes the list name unexpanded so the declaring macro applies its own TABLE, F and K inside
// bc2pg. The list stands apart from transfer_line's even where rows share a name and tag, such as
// Sust_account_no or Sat_customs_document_type. Editing one list therefore leaves the other
// table's generated record unchanged. Shipping_time is tagged text here as well, so it takes the
// text form, not a duration.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TRANSFER_SHIPMENT_LINE)
}  // namespace bc2pg
