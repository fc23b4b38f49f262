// The analysis_view table (BC table 363): its record Analysis_view and its copier, staged in
// q.bc_analysis_view. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ANALYSIS_VIEW(TABLE, F, K)              \
  TABLE(Analysis_view, analysis_view, 363, "analysis_view") \
  F(Code, Text)                                             \
  F(Name, Text)                                             \
  F(Account_source, Text)                                   \
  F(Last_entry_no, Integer)                                 \
  F(Last_budget_entry_no, Integer)                          \
  F(Last_date_updated, Date_only)                           \
  F(Update_on_posting, Boolean)                             \
  F(Blocked, Boolean)                                       \
  F(Account_filter, Text)                                   \
  F(Business_unit_filter, Text)                             \
  F(Starting_date, Date_only)                               \
  F(Date_compression, Text)                                 \
  F(Dimension_1_code, Text)                                 \
  F(Dimension_2_code, Text)                                 \
  F(Dimension_3_code, Text)                                 \
  F(Dimension_4_code, Text)                                 \
  F(Include_budgets, Boolean)                               \
  F(Refresh_when_unblocked, Boolean)                        \
  F(Reset_needed, Boolean)                                  \
  F(Statistical_account_filter, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ANALYSIS_VIEW)
}  // namespace bc2pg
