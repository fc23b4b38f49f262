// The vyt_posted_delivery table (BC table 51003): its record Vyt_posted_delivery and its copier, staged in
// q.bc_vyt_posted_delivery. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Thirty-six F entries and no K. The first 23 mirror BC2PG_TABLE_VYT_DELIVERY in order and type,
// except that Quantity_to_invoice stands where that list has Qty_to_receive, and Vendor stands
// where it has Vendor_no. The 13 entries after Line_no add six booleans, two number fields
// (Freight_amount and Surcharge_amount) and five text fields. The two lists are independent
// macros, so a field added or renamed in one is not carried over to the other.
#define BC2PG_TABLE_VYT_POSTED_DELIVERY(TABLE, F, K)                            \
  TABLE(Vyt_posted_delivery, vyt_posted_delivery, 51003, "vyt_posted_delivery") \
  F(Truck_no, text)                                                             \
  F(Date, date_only)                                                            \
  F(Time, time_only)                                                            \
  F(Item_no, text)                                                              \
  F(Item_description, text)                                                     \
  F(Unit_of_meas_code, text)                                                    \
  F(Quantity_to_invoice, number)                                                \
  F(Vendor, text)                                                               \
  F(Vendor_name, text)                                                          \
  F(Customer, text)                                                             \
  F(Customer_name, text)                                                        \
  F(Ticket_no, text)                                                            \
  F(Location, text)                                                             \
  F(Disp_amount_fee, number)                                                    \
  F(Purch_order_no, text)                                                       \
  F(User_id, text)                                                              \
  F(Document_line_no, integer)                                                  \
  F(Hauler_no, text)                                                            \
  F(Hauler_name, text)                                                          \
  F(Creation_date, date_only)                                                   \
  F(Comment, text)                                                              \
  F(Comment2, text)                                                             \
  F(Line_no, integer)                                                           \
  F(Purchase_select, boolean)                                                   \
  F(Sales_select, boolean)                                                      \
  F(Post_sal_invoice_no, text)                                                  \
  F(Freight_amount, number)                                                     \
  F(Surcharge_amount, number)                                                   \
  F(Freight_purch_inv_no, text)                                                 \
  F(Purchased_posted, boolean)                                                  \
  F(Purchased_invoice_posted, boolean)                                          \
  F(Sales_posted, boolean)                                                      \
  F(Purch_receipt_no, text)                                                     \
  F(Posted_purchase_invoice, boolean)                                           \
  F(Posted_purchase_invoice_no, text)                                           \
  F(Posted_freight_purch_inv_no, text)

namespace bc2pg {
// The declaring macro expands this list with its own TABLE, F and K. The definition in
// vyt_posted_delivery.cpp names the same macro, so adding a field only needs an edit to the
// #define above, and both the declaration and the definition pick it up.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VYT_POSTED_DELIVERY)
}  // namespace bc2pg
