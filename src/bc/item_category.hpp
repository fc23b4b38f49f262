// The item_category table (BC table 5722): its record Item_category and its copier, staged in
// q.bc_item_category. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ITEM_CATEGORY(TABLE, F, K)               \
  TABLE(Item_category, item_category, 5722, "item_category") \
  F(Code, Text)                                              \
  F(Parent_category, Text)                                   \
  F(Description, Text)                                       \
  F(Indentation, Integer)                                    \
  F(Presentation_order, Integer)                             \
  F(Has_children, Boolean)                                   \
  F(Last_modified_date_time, Date_time)                      \
  F(Default_sust_account, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ITEM_CATEGORY)
}  // namespace bc2pg
