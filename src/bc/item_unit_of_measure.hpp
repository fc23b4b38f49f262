// The item_unit_of_measure table (BC table 5404): its record Item_unit_of_measure and its copier, staged in
// q.bc_item_unit_of_measure. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ITEM_UNIT_OF_MEASURE(TABLE, F, K)                             \
  TABLE(Item_unit_of_measure, item_unit_of_measure, 5404, "item_unit_of_measure") \
  F(Item_no, Text)                                                                \
  F(Code, Text)                                                                   \
  F(Qty_per_unit_of_measure, Number)                                              \
  F(Qty_rounding_precision, Number)                                               \
  F(Coupled_to_dataverse, Boolean)                                                \
  F(Length, Number)                                                               \
  F(Width, Number)                                                                \
  F(Height, Number)                                                               \
  F(Cubage, Number)                                                               \
  F(Weight, Number)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ITEM_UNIT_OF_MEASURE)
}  // namespace bc2pg
