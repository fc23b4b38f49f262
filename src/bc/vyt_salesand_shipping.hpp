// The vyt_salesand_shipping table (BC table 51004): its record Vyt_salesand_shipping and its copier, staged
// in q.bc_vyt_salesand_shipping. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_VYT_SALESAND_SHIPPING(TABLE, F, K)                                \
  TABLE(Vyt_salesand_shipping, vyt_salesand_shipping, 51004, "vyt_salesand_shipping") \
  F(Document_no, Text)                                                                \
  F(Line_no, Integer)                                                                 \
  F(Qcstatus, Boolean)                                                                \
  F(Sellto_customer_no, Text)                                                         \
  F(Sellto_customer_name, Text)                                                       \
  F(Salesperson_code, Text)                                                           \
  F(Order_date, Date_only)                                                            \
  F(Shipment_date, Date_only)                                                         \
  F(Purchase_order_no, Text)                                                          \
  F(No, Text)                                                                         \
  F(Description, Text)                                                                \
  F(Quantity, Number)                                                                 \
  F(Unitof_measure, Text)                                                             \
  F(Qty_shipped_base, Number)                                                         \
  F(Qtyto_ship_base, Number)                                                          \
  F(Location_code, Text)                                                              \
  F(Shipping_agent_code, Text)                                                        \
  F(Shipping_agent_service_code, Text)                                                \
  F(Comments, Text)                                                                   \
  F(Ship_status, Text)                                                                \
  F(Bagged_goods, Text)                                                               \
  F(Sales_header_status, Text)                                                        \
  F(Shortcut_dimension1_code, Text)                                                   \
  F(Shipto_city, Text)                                                                \
  F(Qty_invoiced, Number)                                                             \
  F(Posted_invoice, Boolean)                                                          \
  F(Inventory_item, Boolean)                                                          \
  F(Ship_to_code, Text)                                                               \
  F(External_document_no, Text)                                                       \
  F(Requested_delivery_date, Date_only)                                               \
  F(Posting_date, Date_only)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VYT_SALESAND_SHIPPING)
}  // namespace bc2pg
