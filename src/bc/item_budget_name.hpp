// The item_budget_name table (BC table 7132): its record Item_budget_name and its copier, staged in
// q.bc_item_budget_name. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ITEM_BUDGET_NAME(TABLE, F, K)                     \
  TABLE(Item_budget_name, item_budget_name, 7132, "item_budget_name") \
  F(Analysis_area, text)                                              \
  F(Name, text)                                                       \
  F(Description, text)                                                \
  F(Blocked, boolean)                                                 \
  F(Budget_dimension_1_code, text)                                    \
  F(Budget_dimension_2_code, text)                                    \
  F(Budget_dimension_3_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ITEM_BUDGET_NAME)
}  // namespace bc2pg
