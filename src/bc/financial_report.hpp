// The financial_report table (BC table 88): its record Financial_report and its copier, staged in
// q.bc_financial_report. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FINANCIAL_REPORT(TABLE, F, K)                   \
  TABLE(Financial_report, financial_report, 88, "financial_report") \
  F(Name, Text)                                                     \
  F(Use_amounts_in_add_currency, Boolean)                           \
  F(Period_type, Text)                                              \
  F(Show_lines_with_show_no, Boolean)                               \
  F(Dim1_filter, Text)                                              \
  F(Dim2_filter, Text)                                              \
  F(Dim3_filter, Text)                                              \
  F(Dim4_filter, Text)                                              \
  F(Cost_center_filter, Text)                                       \
  F(Cost_object_filter, Text)                                       \
  F(Cash_flow_filter, Text)                                         \
  F(Glbudget_filter, Text)                                          \
  F(Cost_budget_filter, Text)                                       \
  F(Date_filter, Text)                                              \
  F(Excel_template_code, Text)                                      \
  F(Negative_amount_format, Text)                                   \
  F(Description, Text)                                              \
  F(Financial_report_row_group, Text)                               \
  F(Financial_report_column_group, Text)                            \
  F(Internal_description, Text)                                     \
  F(Introductory_paragraph, Bytes)                                  \
  F(Closing_paragraph, Bytes)                                       \
  F(Start_date_filter_formula, Text)                                \
  F(End_date_filter_formula, Text)                                  \
  F(Date_filter_period_formula, Text)                               \
  F(Date_filter_period_formula_lid, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FINANCIAL_REPORT)
}  // namespace bc2pg
