// The item_category table (BC table 5722): its record Item_category and its copier, staged in
// q.bc_item_category. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ITEM_CATEGORY(TABLE, F, K)               \
  TABLE(Item_category, item_category, 5722, "item_category") \
  F(Code, text)                                              \
  F(Parent_category, text)                                   \
  F(Description, text)                                       \
  F(Indentation, integer)                                    \
  F(Presentation_order, integer)                             \
  F(Has_children, boolean)                                   \
  F(Last_modified_date_time, date_time)                      \
  F(Default_sust_account, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ITEM_CATEGORY)
}  // namespace bc2pg
