// The vyt_delivery table (BC table 51002): its record Vyt_delivery and its copier, staged in
// q.bc_vyt_delivery. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Every one of the 23 entries takes the plain F form, so the K callback is accepted but never used
// by this list. The fields mix text, number, integer, date_only and time_only, and Date and Time
// are kept as two separate fields. Entries expand in the order written, so moving a line moves
// that field in everything generated from the list.
#define BC2PG_TABLE_VYT_DELIVERY(TABLE, F, K)              \
  TABLE(Vyt_delivery, vyt_delivery, 51002, "vyt_delivery") \
  F(Truck_no, text)                                        \
  F(Date, date_only)                                       \
  F(Time, time_only)                                       \
  F(Item_no, text)                                         \
  F(Item_description, text)                                \
  F(Unit_of_meas_code, text)                               \
  F(Qty_to_receive, number)                                \
  F(Vendor_no, text)                                       \
  F(Vendor_name, text)                                     \
  F(Customer, text)                                        \
  F(Customer_name, text)                                   \
  F(Ticket_no, text)                                       \
  F(Location, text)                                        \
  F(Disp_amount_fee, number)                               \
  F(Purch_order_no, text)                                  \
  F(User_id, text)                                         \
  F(Document_line_no, integer)                             \
  F(Hauler_no, text)                                       \
  F(Hauler_name, text)                                     \
  F(Creation_date, date_only)                              \
  F(Comment, text)                                         \
  F(Comment2, text)                                        \
  F(Line_no, integer)

namespace bc2pg {
// This must follow the #define, because BC2PG_TABLE_VYT_DELIVERY is expanded inside the declaring
// macro at exactly this point.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VYT_DELIVERY)
}  // namespace bc2pg
