// The analysis_view table (BC table 363): its record Analysis_view and its copier, staged in
// q.bc_analysis_view. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 363, expanded in the written order by the caller's TABLE, F and K
// macros. Every entry is F, so none carries an explicit name string. Codes and filters use text,
// and Last_entry_no and Last_budget_entry_no are integer. Last_date_updated and Starting_date are
// date_only, and flags such as Blocked and Reset_needed are boolean.
#define BC2PG_TABLE_ANALYSIS_VIEW(TABLE, F, K)              \
  TABLE(Analysis_view, analysis_view, 363, "analysis_view") \
  F(Code, text)                                             \
  F(Name, text)                                             \
  F(Account_source, text)                                   \
  F(Last_entry_no, integer)                                 \
  F(Last_budget_entry_no, integer)                          \
  F(Last_date_updated, date_only)                           \
  F(Update_on_posting, boolean)                             \
  F(Blocked, boolean)                                       \
  F(Account_filter, text)                                   \
  F(Business_unit_filter, text)                             \
  F(Starting_date, date_only)                               \
  F(Date_compression, text)                                 \
  F(Dimension_1_code, text)                                 \
  F(Dimension_2_code, text)                                 \
  F(Dimension_3_code, text)                                 \
  F(Dimension_4_code, text)                                 \
  F(Include_budgets, boolean)                               \
  F(Refresh_when_unblocked, boolean)                        \
  F(Reset_needed, boolean)                                  \
  F(Statistical_account_filter, text)

namespace bc2pg {
// Expands the list as declarations in bc2pg, and analysis_view.cpp passes the same list to
// BC2PG_DEFINE_TABLE.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ANALYSIS_VIEW)
}  // namespace bc2pg
