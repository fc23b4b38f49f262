// The vyt_delivery table (BC table 51002): its record Vyt_delivery and its copier, staged in
// q.bc_vyt_delivery. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_VYT_DELIVERY(TABLE, F, K)              \
  TABLE(Vyt_delivery, vyt_delivery, 51002, "vyt_delivery") \
  F(Truck_no, Text)                                        \
  F(Date, Date_only)                                       \
  F(Time, Time_only)                                       \
  F(Item_no, Text)                                         \
  F(Item_description, Text)                                \
  F(Unit_of_meas_code, Text)                               \
  F(Qty_to_receive, Number)                                \
  F(Vendor_no, Text)                                       \
  F(Vendor_name, Text)                                     \
  F(Customer, Text)                                        \
  F(Customer_name, Text)                                   \
  F(Ticket_no, Text)                                       \
  F(Location, Text)                                        \
  F(Disp_amount_fee, Number)                               \
  F(Purch_order_no, Text)                                  \
  F(User_id, Text)                                         \
  F(Document_line_no, Integer)                             \
  F(Hauler_no, Text)                                       \
  F(Hauler_name, Text)                                     \
  F(Creation_date, Date_only)                              \
  F(Comment, Text)                                         \
  F(Comment2, Text)                                        \
  F(Line_no, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_VYT_DELIVERY)
}  // namespace bc2pg
