// The last_used_chart table (BC table 1311): its record Last_used_chart and its copier, staged in
// q.bc_last_used_chart. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_LAST_USED_CHART(TABLE, F, K)                   \
  TABLE(Last_used_chart, last_used_chart, 1311, "last_used_chart") \
  F(Uid, text)                                                     \
  F(Code_unit_id, integer)                                         \
  F(Chart_name, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_LAST_USED_CHART)
}  // namespace bc2pg
