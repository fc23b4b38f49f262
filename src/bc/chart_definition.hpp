// The chart_definition table (BC table 1310): its record Chart_definition and its copier, staged in
// q.bc_chart_definition. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CHART_DEFINITION(TABLE, F, K)                     \
  TABLE(Chart_definition, chart_definition, 1310, "chart_definition") \
  F(Code_unit_id, integer)                                            \
  F(Chart_name, text)                                                 \
  K(Enabled, boolean, "enabled_1")

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CHART_DEFINITION)
}  // namespace bc2pg
