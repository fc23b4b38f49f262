// The vyt_posted_delivery table (BC table 51003): its record Vyt_posted_delivery and its copier, staged in
// q.bc_vyt_posted_delivery. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_VYT_POSTED_DELIVERY(TABLE, F, K)                            \
  TABLE(Vyt_posted_delivery, vyt_posted_delivery, 51003, "vyt_posted_delivery") \
  F(Truck_no, Text)                                                             \
  F(Date, Date_only)                                                            \
  F(Time, Time_only)                                                            \
  F(Item_no, Text)                                                              \
  F(Item_description, Text)                                                     \
  F(Unit_of_meas_code, Text)                                                    \
  F(Quantity_to_invoice, Number)                                                \
  F(Vendor, Text)                                                               \
  F(Vendor_name, Text)                                                          \
  F(Customer, Text)                                                             \
  F(Customer_name, Text)                                                        \
  F(Ticket_no, Text)                                                            \
  F(Location, Text)                                                             \
  F(Disp_amount_fee, Number)                                                    \
  F(Purch_order_no, Text)                                                       \
  F(User_id, Text)                                                              \
  F(Document_line_no, Integer)                                                  \
  F(Hauler_no, Text)                                                            \
  F(Hauler_name, Text)                                                          \
  F(Creation_date, Date_only)                                                   \
  F(Comment, Text)                                                              \
  F(Comment2, Text)                                                             \
  F(Line_no, Integer)                                                           \
  F(Purchase_select, Boolean)                                                   \
  F(Sales_select, Boolean)                                                      \
  F(Post_sal_invoice_no, Text)                                                  \
  F(Freight_amount, Number)                                                     \
  F(Surcharge_amount, Number)                                                   \
  F(Freight_purch_inv_no, Text)                                                 \
  F(Purchased_posted, Boolean)                                                  \
  F(Purchased_invoice_posted, Boolean)                                          \
  F(Sales_posted, Boolean)                                                      \
  F(Purch_receipt_no, Text)                                                     \
  F(Posted_purchase_invoice, Boolean)                                           \
  F(Posted_purchase_invoice_no, Text)                                           \
  F(Posted_freight_purch_inv_no, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VYT_POSTED_DELIVERY)
}  // namespace bc2pg
