// The no_series_generation_detail table (BC table 392): its record No_series_generation_detail and its
// copier, staged in q.bc_no_series_generation_detail. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_NO_SERIES_GENERATION_DETAIL(TABLE, F, K)                                          \
  TABLE(No_series_generation_detail, no_series_generation_detail, 392, "no_series_generation_detail") \
  F(Generation_no, Integer)                                                                           \
  F(Series_code, Text)                                                                                \
  F(Description, Text)                                                                                \
  F(Starting_no, Text)                                                                                \
  F(Ending_no, Text)                                                                                  \
  F(Warning_no, Text)                                                                                 \
  F(Increment_by_no, Integer)                                                                         \
  F(Setup_table_no, Integer)                                                                          \
  F(Setup_field_no, Integer)                                                                          \
  F(Is_next_year, Boolean)                                                                            \
  F(Starting_date, Date_only)                                                                         \
  F(Exists, Boolean)                                                                                  \
  K(Message, Text, "message_1")                                                                       \
  F(Setup_table_name, Text)                                                                           \
  F(Setup_field_name, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NO_SERIES_GENERATION_DETAIL)
}  // namespace bc2pg
