// The account_schedules_chart_setup table (BC table 762): its record Account_schedules_chart_setup and its
// copier, staged in q.bc_account_schedules_chart_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// This is an X-macro list: the caller supplies the TABLE, F and K macros, so BC2PG_DECLARE_TABLE
// and BC2PG_DEFINE_TABLE both read this one list and always see the same fields. TABLE carries the
// record type, its lowercase name, BC table 762 and the name as a string. Each F pairs a field
// with a type tag: text, date_only, integer or boolean. Entries expand in the order written. K is
// unused here, and every name here lowercases to 30 characters or fewer.
#define BC2PG_TABLE_ACCOUNT_SCHEDULES_CHART_SETUP(TABLE, F, K)                                              \
  TABLE(Account_schedules_chart_setup, account_schedules_chart_setup, 762, "account_schedules_chart_setup") \
  F(User_id, text)                                                                                          \
  F(Name, text)                                                                                             \
  F(Description, text)                                                                                      \
  F(Account_schedule_name, text)                                                                            \
  F(Column_layout_name, text)                                                                               \
  F(Base_x_axis_on, text)                                                                                   \
  F(Start_date, date_only)                                                                                  \
  F(End_date, date_only)                                                                                    \
  F(Period_length, text)                                                                                    \
  F(No_of_periods, integer)                                                                                 \
  F(Last_viewed, boolean)                                                                                   \
  F(Look_ahead, boolean)

namespace bc2pg {
// Expands the list as declarations in bc2pg, and the .cpp file passes this same list to
// BC2PG_DEFINE_TABLE.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ACCOUNT_SCHEDULES_CHART_SETUP)
}  // namespace bc2pg
