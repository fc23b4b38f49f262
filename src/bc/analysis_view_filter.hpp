// The analysis_view_filter table (BC table 364): its record Analysis_view_filter and its copier, staged in
// q.bc_analysis_view_filter. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ANALYSIS_VIEW_FILTER(TABLE, F, K)                            \
  TABLE(Analysis_view_filter, analysis_view_filter, 364, "analysis_view_filter") \
  F(Analysis_view_code, text)                                                    \
  F(Dimension_code, text)                                                        \
  F(Dimension_value_filter, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ANALYSIS_VIEW_FILTER)
}  // namespace bc2pg
