// The transfer_shipment_line table (BC table 5745): its record Transfer_shipment_line and its copier, staged
// in q.bc_transfer_shipment_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TRANSFER_SHIPMENT_LINE(TABLE, F, K)                                 \
  TABLE(Transfer_shipment_line, transfer_shipment_line, 5745, "transfer_shipment_line") \
  F(Document_no, Text)                                                                  \
  F(Line_no, Integer)                                                                   \
  F(Item_no, Text)                                                                      \
  F(Quantity, Number)                                                                   \
  F(Unit_of_measure, Text)                                                              \
  F(Description, Text)                                                                  \
  F(Shortcut_dimension_1_code, Text)                                                    \
  F(Shortcut_dimension_2_code, Text)                                                    \
  F(Gen_prod_posting_group, Text)                                                       \
  F(Inventory_posting_group, Text)                                                      \
  F(Quantity_base, Number)                                                              \
  F(Qty_per_unit_of_measure, Number)                                                    \
  F(Unit_of_measure_code, Text)                                                         \
  F(Gross_weight, Number)                                                               \
  F(Net_weight, Number)                                                                 \
  F(Unit_volume, Number)                                                                \
  F(Variant_code, Text)                                                                 \
  F(Units_per_parcel, Number)                                                           \
  F(Description_2, Text)                                                                \
  F(Transfer_order_no, Text)                                                            \
  F(Shipment_date, Date_only)                                                           \
  F(Shipping_agent_code, Text)                                                          \
  F(Shipping_agent_service_code, Text)                                                  \
  F(In_transit_code, Text)                                                              \
  F(Transfer_from_code, Text)                                                           \
  F(Transfer_to_code, Text)                                                             \
  F(Item_shpt_entry_no, Integer)                                                        \
  F(Shipping_time, Text)                                                                \
  F(Trans_order_line_no, Integer)                                                       \
  F(Derived_trans_order_line_no, Integer)                                               \
  F(Dimension_set_id, Integer)                                                          \
  F(Item_category_code, Text)                                                           \
  F(Correction_line, Boolean)                                                           \
  F(Sust_account_no, Text)                                                              \
  F(Sust_account_name, Text)                                                            \
  F(Sust_account_category, Text)                                                        \
  F(Sust_account_subcategory, Text)                                                     \
  F(Co2e_per_unit, Number)                                                              \
  F(Total_co2e, Number)                                                                 \
  F(Transfer_from_bin_code, Text)                                                       \
  F(Custom_transit_number, Text)                                                        \
  F(Sat_customs_document_type, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TRANSFER_SHIPMENT_LINE)
}  // namespace bc2pg
