// The item_budget_entry table (BC table 7134): its record Item_budget_entry and its copier, staged in
// q.bc_item_budget_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Kinds follow the values each field holds. Quantity, Cost_amount and Sales_amount are number;
// Entry_no and Dimension_set_id are integer; Date is date_only. Every code, Source_type and the
// five dimension codes included, is text. A kind changed here changes in both the declaration and
// the definition, since both expand this one list.
#define BC2PG_TABLE_ITEM_BUDGET_ENTRY(TABLE, F, K)                       \
  TABLE(Item_budget_entry, item_budget_entry, 7134, "item_budget_entry") \
  F(Entry_no, integer)                                                   \
  F(Analysis_area, text)                                                 \
  F(Budget_name, text)                                                   \
  F(Date, date_only)                                                     \
  F(Item_no, text)                                                       \
  F(Source_type, text)                                                   \
  F(Source_no, text)                                                     \
  F(Description, text)                                                   \
  F(Quantity, number)                                                    \
  F(Cost_amount, number)                                                 \
  F(Sales_amount, number)                                                \
  F(User_id, text)                                                       \
  F(Location_code, text)                                                 \
  F(Global_dimension_1_code, text)                                       \
  F(Global_dimension_2_code, text)                                       \
  F(Budget_dimension_1_code, text)                                       \
  F(Budget_dimension_2_code, text)                                       \
  F(Budget_dimension_3_code, text)                                       \
  F(Dimension_set_id, integer)

namespace bc2pg {
// Expands the list into declarations in bc2pg; item_budget_entry.cpp passes the same list to
// BC2PG_DEFINE_TABLE.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ITEM_BUDGET_ENTRY)
}  // namespace bc2pg
