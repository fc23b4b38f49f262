// The unplanned_demand table (BC table 5520): its record Unplanned_demand and its copier, staged in
// q.bc_unplanned_demand. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_UNPLANNED_DEMAND(TABLE, F, K)                     \
  TABLE(Unplanned_demand, unplanned_demand, 5520, "unplanned_demand") \
  F(Demand_type, Text)                                                \
  F(Demand_sub_type, Text)                                            \
  F(Demand_order_no, Text)                                            \
  F(Demand_line_no, Integer)                                          \
  F(Demand_ref_no, Integer)                                           \
  F(Sell_to_customer_no, Text)                                        \
  F(Description, Text)                                                \
  F(Demand_date, Date_only)                                           \
  F(Status, Text)                                                     \
  F(Item_no, Text)                                                    \
  F(Variant_code, Text)                                               \
  F(Location_code, Text)                                              \
  F(Quantity_base, Number)                                            \
  F(Level, Integer)                                                   \
  F(Bin_code, Text)                                                   \
  F(Qty_per_unit_of_measure, Number)                                  \
  F(Unit_of_measure_code, Text)                                       \
  F(Reserve, Boolean)                                                 \
  F(Needed_qty_base, Number)                                          \
  F(Special_order, Boolean)                                           \
  F(Purchasing_code, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_UNPLANNED_DEMAND)
}  // namespace bc2pg
