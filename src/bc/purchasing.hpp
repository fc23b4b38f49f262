// The purchasing table (BC table 5721): its record Purchasing and its copier, staged in
// q.bc_purchasing. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PURCHASING(TABLE, F, K)         \
  TABLE(Purchasing, purchasing, 5721, "purchasing") \
  F(Code, text)                                     \
  F(Description, text)                              \
  F(Drop_shipment, boolean)                         \
  F(Special_order, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PURCHASING)
}  // namespace bc2pg
