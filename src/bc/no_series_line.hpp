// The no_series_line table (BC table 309): its record No_series_line and its copier, staged in
// q.bc_no_series_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_NO_SERIES_LINE(TABLE, F, K)                \
  TABLE(No_series_line, no_series_line, 309, "no_series_line") \
  F(Series_code, Text)                                         \
  F(Line_no, Integer)                                          \
  F(Starting_date, Date_only)                                  \
  F(Starting_no, Text)                                         \
  F(Ending_no, Text)                                           \
  F(Warning_no, Text)                                          \
  F(Increment_by_no, Integer)                                  \
  F(Last_no_used, Text)                                        \
  F(Open, Boolean)                                             \
  F(Last_date_used, Date_only)                                 \
  F(Allow_gaps_in_nos, Boolean)                                \
  F(Sequence_name, Text)                                       \
  F(Starting_sequence_no, Integer)                             \
  F(Implementation, Text)                                      \
  F(Series, Text)                                              \
  F(Authorization_code, Integer)                               \
  F(Authorization_year, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NO_SERIES_LINE)
}  // namespace bc2pg
