// The analysis_by_dim_user_param table (BC table 727): its record Analysis_by_dim_user_param and its copier,
// staged in q.bc_analysis_by_dim_user_param. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ANALYSIS_BY_DIM_USER_PARAM(TABLE, F, K)                                        \
  TABLE(Analysis_by_dim_user_param, analysis_by_dim_user_param, 727, "analysis_by_dim_user_param") \
  F(Analysis_view_code, Text)                                                                      \
  F(Line_dim_option, Text)                                                                         \
  F(Column_dim_option, Text)                                                                       \
  F(Date_filter, Text)                                                                             \
  F(Account_filter, Text)                                                                          \
  F(Bus_unit_filter, Text)                                                                         \
  F(Cash_flow_forecast_filter, Text)                                                               \
  F(Budget_filter, Text)                                                                           \
  F(Dimension_1_filter, Text)                                                                      \
  F(Dimension_2_filter, Text)                                                                      \
  F(Dimension_3_filter, Text)                                                                      \
  F(Dimension_4_filter, Text)                                                                      \
  F(Show_actual_budgets, Text)                                                                     \
  F(Show_amount_field, Text)                                                                       \
  F(Closing_entries, Text)                                                                         \
  F(Rounding_factor, Text)                                                                         \
  F(Show_in_add_currency, Boolean)                                                                 \
  F(Show_column_name, Boolean)                                                                     \
  F(Show_opposite_sign, Boolean)                                                                   \
  F(Period_type, Text)                                                                             \
  F(Column_set, Text)                                                                              \
  F(Amount_type, Text)                                                                             \
  F(User_id, Text)                                                                                 \
  F(Page_id, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ANALYSIS_BY_DIM_USER_PARAM)
}  // namespace bc2pg
