// The report_layout_selection table (BC table 9651): its record Report_layout_selection and its copier,
// staged in q.bc_report_layout_selection. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_REPORT_LAYOUT_SELECTION(TABLE, F, K)                                   \
  TABLE(Report_layout_selection, report_layout_selection, 9651, "report_layout_selection") \
  F(Report_id, integer)                                                                    \
  F(Report_name, text)                                                                     \
  F(Company_name, text)                                                                    \
  F(Type, text)                                                                            \
  F(Custom_report_layout_code, text)                                                       \
  F(Report_layout_description, text)                                                       \
  F(Report_caption, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_REPORT_LAYOUT_SELECTION)
}  // namespace bc2pg
