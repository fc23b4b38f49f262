// The human_resource_unit_of_measure table (BC table 5220): its record Human_resource_unit_of_measure and its
// copier, staged in q.bc_human_resource_unit_of_measure. Declared once here; copier/table.hpp builds the
// rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_HUMAN_RESOURCE_UNIT_OF_MEASURE(TABLE, F, K)               \
  TABLE(Human_resource_unit_of_measure, human_resource_unit_of_measure, 5220, \
        "human_resource_unit_of_measure")                                     \
  F(Code, text)                                                               \
  F(Qty_per_unit_of_measure, number)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_HUMAN_RESOURCE_UNIT_OF_MEASURE)
}  // namespace bc2pg
