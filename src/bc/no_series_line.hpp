// The no_series_line table (BC table 309): its record No_series_line and its copier, staged in
// q.bc_no_series_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Seventeen F entries, one per field, in the order the expanding macros will visit them.
// Starting_date and Last_date_used use the date_only token, while integer fields include
// Increment_by_no and Starting_sequence_no. No field here goes through K, since none is given a
// separate quoted name.
#define BC2PG_TABLE_NO_SERIES_LINE(TABLE, F, K)                \
  TABLE(No_series_line, no_series_line, 309, "no_series_line") \
  F(Series_code, text)                                         \
  F(Line_no, integer)                                          \
  F(Starting_date, date_only)                                  \
  F(Starting_no, text)                                         \
  F(Ending_no, text)                                           \
  F(Warning_no, text)                                          \
  F(Increment_by_no, integer)                                  \
  F(Last_no_used, text)                                        \
  F(Open, boolean)                                             \
  F(Last_date_used, date_only)                                 \
  F(Allow_gaps_in_nos, boolean)                                \
  F(Sequence_name, text)                                       \
  F(Starting_sequence_no, integer)                             \
  F(Implementation, text)                                      \
  F(Series, text)                                              \
  F(Authorization_code, integer)                               \
  F(Authorization_year, integer)

namespace bc2pg {
// Because the list is defined above this point, the declaring macro can expand it with whatever
// TABLE, F and K it supplies.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NO_SERIES_LINE)
}  // namespace bc2pg
