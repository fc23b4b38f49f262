// The unplanned_demand table (BC table 5520): its record Unplanned_demand and its copier, staged in
// q.bc_unplanned_demand. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Row list with F rows only, in expansion order. Demand_line_no, Demand_ref_no and Level are
// integer, and Demand_date is the only date_only row. Quantity_base, Qty_per_unit_of_measure and
// Needed_qty_base are number, Reserve and Special_order are boolean, and every remaining row is
// text.
#define BC2PG_TABLE_UNPLANNED_DEMAND(TABLE, F, K)                     \
  TABLE(Unplanned_demand, unplanned_demand, 5520, "unplanned_demand") \
  F(Demand_type, text)                                                \
  F(Demand_sub_type, text)                                            \
  F(Demand_order_no, text)                                            \
  F(Demand_line_no, integer)                                          \
  F(Demand_ref_no, integer)                                           \
  F(Sell_to_customer_no, text)                                        \
  F(Description, text)                                                \
  F(Demand_date, date_only)                                           \
  F(Status, text)                                                     \
  F(Item_no, text)                                                    \
  F(Variant_code, text)                                               \
  F(Location_code, text)                                              \
  F(Quantity_base, number)                                            \
  F(Level, integer)                                                   \
  F(Bin_code, text)                                                   \
  F(Qty_per_unit_of_measure, number)                                  \
  F(Unit_of_measure_code, text)                                       \
  F(Reserve, boolean)                                                 \
  F(Needed_qty_base, number)                                          \
  F(Special_order, boolean)                                           \
  F(Purchasing_code, text)

namespace bc2pg {
// Passes the list by name, unexpanded, so the declaring macro invokes it inside bc2pg with its own
// TABLE, F and K.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_UNPLANNED_DEMAND)
}  // namespace bc2pg
