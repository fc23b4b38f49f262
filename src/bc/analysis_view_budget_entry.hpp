// The analysis_view_budget_entry table (BC table 366): its record Analysis_view_budget_entry and its copier,
// staged in q.bc_analysis_view_budget_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 366, in the same X-macro form as the other tables: the caller's TABLE, F
// and K macros expand each entry in the written order. All entries are F. G_l_account_no and the
// dimension value codes are text, Posting_date is date_only, Entry_no is integer and Amount is
// number. The Bssi_ fields are also text, and each lowercases to well under 30 characters.
#define BC2PG_TABLE_ANALYSIS_VIEW_BUDGET_ENTRY(TABLE, F, K)                                        \
  TABLE(Analysis_view_budget_entry, analysis_view_budget_entry, 366, "analysis_view_budget_entry") \
  F(Analysis_view_code, text)                                                                      \
  F(Budget_name, text)                                                                             \
  F(Business_unit_code, text)                                                                      \
  F(G_l_account_no, text)                                                                          \
  F(Dimension_1_value_code, text)                                                                  \
  F(Dimension_2_value_code, text)                                                                  \
  F(Dimension_3_value_code, text)                                                                  \
  F(Dimension_4_value_code, text)                                                                  \
  F(Posting_date, date_only)                                                                       \
  F(Entry_no, integer)                                                                             \
  F(Amount, number)                                                                                \
  F(Bssi_memdim1_code, text)                                                                       \
  F(Bssi_memdim2_code, text)                                                                       \
  F(Bssi_memdim3_code, text)                                                                       \
  F(Bssi_memdim4_code, text)                                                                       \
  F(Bssi_global_dim_one, text)                                                                     \
  F(Bssi_global_dim_two, text)

namespace bc2pg {
// Expands the list as declarations inside namespace bc2pg, as each of the other table headers
// does.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ANALYSIS_VIEW_BUDGET_ENTRY)
}  // namespace bc2pg
