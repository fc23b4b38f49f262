// The financial_report_user_filters table (BC table 89): its record Financial_report_user_filters and its
// copier, staged in q.bc_financial_report_user_filters. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for Financial_report_user_filters, expanded in the order written by whatever TABLE, F
// and K the calling macro supplies. From Use_amounts_in_add_currency through
// Negative_amount_format it repeats the financial_report list with the same kinds. The two lists
// are separate macros, though, so a kind changed in one is not changed in the other. In place of
// Name it starts with User_id and Financial_report_name. It ends with Row_definition and
// Column_definition as text, and it has no bytes fields and no K entries. The last line carries no
// backslash, so appending a field means adding one after Column_definition.
#define BC2PG_TABLE_FINANCIAL_REPORT_USER_FILTERS(TABLE, F, K)                                             \
  TABLE(Financial_report_user_filters, financial_report_user_filters, 89, "financial_report_user_filters") \
  F(User_id, text)                                                                                         \
  F(Financial_report_name, text)                                                                           \
  F(Use_amounts_in_add_currency, boolean)                                                                  \
  F(Period_type, text)                                                                                     \
  F(Show_lines_with_show_no, boolean)                                                                      \
  F(Dim1_filter, text)                                                                                     \
  F(Dim2_filter, text)                                                                                     \
  F(Dim3_filter, text)                                                                                     \
  F(Dim4_filter, text)                                                                                     \
  F(Cost_center_filter, text)                                                                              \
  F(Cost_object_filter, text)                                                                              \
  F(Cash_flow_filter, text)                                                                                \
  F(Glbudget_filter, text)                                                                                 \
  F(Cost_budget_filter, text)                                                                              \
  F(Date_filter, text)                                                                                     \
  F(Excel_template_code, text)                                                                             \
  F(Negative_amount_format, text)                                                                          \
  F(Row_definition, text)                                                                                  \
  F(Column_definition, text)

namespace bc2pg {
// Hands this list, unexpanded, to BC2PG_DECLARE_TABLE the same way financial_report does, so the
// generated declarations live in namespace bc2pg.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FINANCIAL_REPORT_USER_FILTERS)
}  // namespace bc2pg
