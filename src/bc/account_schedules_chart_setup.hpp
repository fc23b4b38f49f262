// The account_schedules_chart_setup table (BC table 762): its record Account_schedules_chart_setup and its
// copier, staged in q.bc_account_schedules_chart_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ACCOUNT_SCHEDULES_CHART_SETUP(TABLE, F, K)                                              \
  TABLE(Account_schedules_chart_setup, account_schedules_chart_setup, 762, "account_schedules_chart_setup") \
  F(User_id, Text)                                                                                          \
  F(Name, Text)                                                                                             \
  F(Description, Text)                                                                                      \
  F(Account_schedule_name, Text)                                                                            \
  F(Column_layout_name, Text)                                                                               \
  F(Base_x_axis_on, Text)                                                                                   \
  F(Start_date, Date_only)                                                                                  \
  F(End_date, Date_only)                                                                                    \
  F(Period_length, Text)                                                                                    \
  F(No_of_periods, Integer)                                                                                 \
  F(Last_viewed, Boolean)                                                                                   \
  F(Look_ahead, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ACCOUNT_SCHEDULES_CHART_SETUP)
}  // namespace bc2pg
