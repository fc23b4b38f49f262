// The inventory_posting_group table (BC table 94): its record Inventory_posting_group and its copier, staged
// in q.bc_inventory_posting_group. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_INVENTORY_POSTING_GROUP(TABLE, F, K)                                 \
  TABLE(Inventory_posting_group, inventory_posting_group, 94, "inventory_posting_group") \
  F(Code, text)                                                                          \
  F(Description, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_INVENTORY_POSTING_GROUP)
}  // namespace bc2pg
