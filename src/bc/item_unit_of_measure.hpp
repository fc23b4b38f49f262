// The item_unit_of_measure table (BC table 5404): its record Item_unit_of_measure and its copier, staged in
// q.bc_item_unit_of_measure. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ITEM_UNIT_OF_MEASURE(TABLE, F, K)                             \
  TABLE(Item_unit_of_measure, item_unit_of_measure, 5404, "item_unit_of_measure") \
  F(Item_no, text)                                                                \
  F(Code, text)                                                                   \
  F(Qty_per_unit_of_measure, number)                                              \
  F(Qty_rounding_precision, number)                                               \
  F(Coupled_to_dataverse, boolean)                                                \
  F(Length, number)                                                               \
  F(Width, number)                                                                \
  F(Height, number)                                                               \
  F(Cubage, number)                                                               \
  F(Weight, number)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ITEM_UNIT_OF_MEASURE)
}  // namespace bc2pg
