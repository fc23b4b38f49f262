// The report_selection_warehouse table (BC table 7355): its record Report_selection_warehouse and its copier,
// staged in q.bc_report_selection_warehouse. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_REPORT_SELECTION_WAREHOUSE(TABLE, F, K)                                         \
  TABLE(Report_selection_warehouse, report_selection_warehouse, 7355, "report_selection_warehouse") \
  F(Usage, text)                                                                                    \
  F(Sequence, text)                                                                                 \
  F(Report_id, integer)                                                                             \
  F(Report_caption, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_REPORT_SELECTION_WAREHOUSE)
}  // namespace bc2pg
