// The no_series_generation_detail table (BC table 392): its record No_series_generation_detail and its
// copier, staged in q.bc_no_series_generation_detail. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Each line but the last ends in a backslash that joins it to the macro, so a field added at the
// end needs one put on the line before it. K differs from F by a third argument, a quoted name
// given in place of the one that would follow from the field: here Message is paired with
// "message_1", while each F field, such as Series_code, carries only its name and a type token.
// Tokens such as date_only are passed on unevaluated, so their meaning lies with the expanding
// macro.
#define BC2PG_TABLE_NO_SERIES_GENERATION_DETAIL(TABLE, F, K)                                          \
  TABLE(No_series_generation_detail, no_series_generation_detail, 392, "no_series_generation_detail") \
  F(Generation_no, integer)                                                                           \
  F(Series_code, text)                                                                                \
  F(Description, text)                                                                                \
  F(Starting_no, text)                                                                                \
  F(Ending_no, text)                                                                                  \
  F(Warning_no, text)                                                                                 \
  F(Increment_by_no, integer)                                                                         \
  F(Setup_table_no, integer)                                                                          \
  F(Setup_field_no, integer)                                                                          \
  F(Is_next_year, boolean)                                                                            \
  F(Starting_date, date_only)                                                                         \
  F(Exists, boolean)                                                                                  \
  K(Message, text, "message_1")                                                                       \
  F(Setup_table_name, text)                                                                           \
  F(Setup_field_name, text)

namespace bc2pg {
// Hands the list to the declaring macro; the define in no_series_generation_detail.cpp names the
// same list, so both see one field set.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NO_SERIES_GENERATION_DETAIL)
}  // namespace bc2pg
