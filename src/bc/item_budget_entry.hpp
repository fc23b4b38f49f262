// The item_budget_entry table (BC table 7134): its record Item_budget_entry and its copier, staged in
// q.bc_item_budget_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ITEM_BUDGET_ENTRY(TABLE, F, K)                       \
  TABLE(Item_budget_entry, item_budget_entry, 7134, "item_budget_entry") \
  F(Entry_no, Integer)                                                   \
  F(Analysis_area, Text)                                                 \
  F(Budget_name, Text)                                                   \
  F(Date, Date_only)                                                     \
  F(Item_no, Text)                                                       \
  F(Source_type, Text)                                                   \
  F(Source_no, Text)                                                     \
  F(Description, Text)                                                   \
  F(Quantity, Number)                                                    \
  F(Cost_amount, Number)                                                 \
  F(Sales_amount, Number)                                                \
  F(User_id, Text)                                                       \
  F(Location_code, Text)                                                 \
  F(Global_dimension_1_code, Text)                                       \
  F(Global_dimension_2_code, Text)                                       \
  F(Budget_dimension_1_code, Text)                                       \
  F(Budget_dimension_2_code, Text)                                       \
  F(Budget_dimension_3_code, Text)                                       \
  F(Dimension_set_id, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ITEM_BUDGET_ENTRY)
}  // namespace bc2pg
