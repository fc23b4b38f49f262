// The financial_report table (BC table 88): its record Financial_report and its copier, staged in
// q.bc_financial_report. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for Financial_report, written so the calling macro decides what each entry becomes:
// TABLE, F and K are parameters that BC2PG_DECLARE_TABLE and BC2PG_DEFINE_TABLE supply, and the
// entries expand in the order written. Introductory_paragraph and Closing_paragraph are the only
// bytes fields here. Date_filter is text in this list, although gl_account lists its Date_filter
// as date_only, so each table fixes its own kinds. Every line but the last ends in a backslash, so
// a field appended after Date_filter_period_formula_lid needs one added there first.
#define BC2PG_TABLE_FINANCIAL_REPORT(TABLE, F, K)                   \
  TABLE(Financial_report, financial_report, 88, "financial_report") \
  F(Name, text)                                                     \
  F(Use_amounts_in_add_currency, boolean)                           \
  F(Period_type, text)                                              \
  F(Show_lines_with_show_no, boolean)                               \
  F(Dim1_filter, text)                                              \
  F(Dim2_filter, text)                                              \
  F(Dim3_filter, text)                                              \
  F(Dim4_filter, text)                                              \
  F(Cost_center_filter, text)                                       \
  F(Cost_object_filter, text)                                       \
  F(Cash_flow_filter, text)                                         \
  F(Glbudget_filter, text)                                          \
  F(Cost_budget_filter, text)                                       \
  F(Date_filter, text)                                              \
  F(Excel_template_code, text)                                      \
  F(Negative_amount_format, text)                                   \
  F(Description, text)                                              \
  F(Financial_report_row_group, text)                               \
  F(Financial_report_column_group, text)                            \
  F(Internal_description, text)                                     \
  F(Introductory_paragraph, bytes)                                  \
  F(Closing_paragraph, bytes)                                       \
  F(Start_date_filter_formula, text)                                \
  F(End_date_filter_formula, text)                                  \
  F(Date_filter_period_formula, text)                               \
  F(Date_filter_period_formula_lid, integer)

namespace bc2pg {
// Passes the list macro by name. With no parentheses after it, the preprocessor leaves it
// unexpanded, so BC2PG_DECLARE_TABLE can apply it to its own TABLE, F and K, and the result is
// placed in bc2pg.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FINANCIAL_REPORT)
}  // namespace bc2pg
