// The analysis_by_dim_user_param table (BC table 727): its record Analysis_by_dim_user_param and its copier,
// staged in q.bc_analysis_by_dim_user_param. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 727, expanded in the written order by the caller's TABLE, F and K
// macros. Every entry is F, and each name lowercases to at most 30 characters; the longest,
// Cash_flow_forecast_filter, is 25. The filter and option fields, including Date_filter,
// Rounding_factor and Period_type, carry the text tag rather than date_only or number.
// Show_actual_budgets and Show_amount_field are also text, while the three Show_ entries after
// Rounding_factor are boolean. Page_id is the only integer.
#define BC2PG_TABLE_ANALYSIS_BY_DIM_USER_PARAM(TABLE, F, K)                                        \
  TABLE(Analysis_by_dim_user_param, analysis_by_dim_user_param, 727, "analysis_by_dim_user_param") \
  F(Analysis_view_code, text)                                                                      \
  F(Line_dim_option, text)                                                                         \
  F(Column_dim_option, text)                                                                       \
  F(Date_filter, text)                                                                             \
  F(Account_filter, text)                                                                          \
  F(Bus_unit_filter, text)                                                                         \
  F(Cash_flow_forecast_filter, text)                                                               \
  F(Budget_filter, text)                                                                           \
  F(Dimension_1_filter, text)                                                                      \
  F(Dimension_2_filter, text)                                                                      \
  F(Dimension_3_filter, text)                                                                      \
  F(Dimension_4_filter, text)                                                                      \
  F(Show_actual_budgets, text)                                                                     \
  F(Show_amount_field, text)                                                                       \
  F(Closing_entries, text)                                                                         \
  F(Rounding_factor, text)                                                                         \
  F(Show_in_add_currency, boolean)                                                                 \
  F(Show_column_name, boolean)                                                                     \
  F(Show_opposite_sign, boolean)                                                                   \
  F(Period_type, text)                                                                             \
  F(Column_set, text)                                                                              \
  F(Amount_type, text)                                                                             \
  F(User_id, text)                                                                                 \
  F(Page_id, integer)

namespace bc2pg {
// Expands the list as declarations inside bc2pg, and analysis_by_dim_user_param.cpp passes the
// same list to BC2PG_DEFINE_TABLE, so edits here reach both.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ANALYSIS_BY_DIM_USER_PARAM)
}  // namespace bc2pg
