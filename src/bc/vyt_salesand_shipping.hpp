// The vyt_salesand_shipping table (BC table 51004): its record Vyt_salesand_shipping and its copier, staged
// in q.bc_vyt_salesand_shipping. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Thirty-one F entries and no K, so no field carries a separate quoted name. By type there are 19
// text fields and 4 number fields: Quantity and the three Qty fields. There are also 4 date_only
// fields and 3 booleans (Qcstatus, Posted_invoice and Inventory_item), with Line_no as the sole
// integer. There are no time_only or date_time fields. Names such as No, Shipto_city and
// Ship_to_code are used exactly as spelled. This table's names keep salesand run together, while
// the separate vyt_sales_and_shipping_setup list spells it apart.
#define BC2PG_TABLE_VYT_SALESAND_SHIPPING(TABLE, F, K)                                \
  TABLE(Vyt_salesand_shipping, vyt_salesand_shipping, 51004, "vyt_salesand_shipping") \
  F(Document_no, text)                                                                \
  F(Line_no, integer)                                                                 \
  F(Qcstatus, boolean)                                                                \
  F(Sellto_customer_no, text)                                                         \
  F(Sellto_customer_name, text)                                                       \
  F(Salesperson_code, text)                                                           \
  F(Order_date, date_only)                                                            \
  F(Shipment_date, date_only)                                                         \
  F(Purchase_order_no, text)                                                          \
  F(No, text)                                                                         \
  F(Description, text)                                                                \
  F(Quantity, number)                                                                 \
  F(Unitof_measure, text)                                                             \
  F(Qty_shipped_base, number)                                                         \
  F(Qtyto_ship_base, number)                                                          \
  F(Location_code, text)                                                              \
  F(Shipping_agent_code, text)                                                        \
  F(Shipping_agent_service_code, text)                                                \
  F(Comments, text)                                                                   \
  F(Ship_status, text)                                                                \
  F(Bagged_goods, text)                                                               \
  F(Sales_header_status, text)                                                        \
  F(Shortcut_dimension1_code, text)                                                   \
  F(Shipto_city, text)                                                                \
  F(Qty_invoiced, number)                                                             \
  F(Posted_invoice, boolean)                                                          \
  F(Inventory_item, boolean)                                                          \
  F(Ship_to_code, text)                                                               \
  F(External_document_no, text)                                                       \
  F(Requested_delivery_date, date_only)                                               \
  F(Posting_date, date_only)

namespace bc2pg {
// This declares the record and copier for table 51004 from the list above. The BC2PG_DEFINE_TABLE
// in vyt_salesand_shipping.cpp names the same macro, so both stay in step with any edit to it.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VYT_SALESAND_SHIPPING)
}  // namespace bc2pg
