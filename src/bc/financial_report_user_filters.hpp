// The financial_report_user_filters table (BC table 89): its record Financial_report_user_filters and its
// copier, staged in q.bc_financial_report_user_filters. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FINANCIAL_REPORT_USER_FILTERS(TABLE, F, K)                                             \
  TABLE(Financial_report_user_filters, financial_report_user_filters, 89, "financial_report_user_filters") \
  F(User_id, Text)                                                                                         \
  F(Financial_report_name, Text)                                                                           \
  F(Use_amounts_in_add_currency, Boolean)                                                                  \
  F(Period_type, Text)                                                                                     \
  F(Show_lines_with_show_no, Boolean)                                                                      \
  F(Dim1_filter, Text)                                                                                     \
  F(Dim2_filter, Text)                                                                                     \
  F(Dim3_filter, Text)                                                                                     \
  F(Dim4_filter, Text)                                                                                     \
  F(Cost_center_filter, Text)                                                                              \
  F(Cost_object_filter, Text)                                                                              \
  F(Cash_flow_filter, Text)                                                                                \
  F(Glbudget_filter, Text)                                                                                 \
  F(Cost_budget_filter, Text)                                                                              \
  F(Date_filter, Text)                                                                                     \
  F(Excel_template_code, Text)                                                                             \
  F(Negative_amount_format, Text)                                                                          \
  F(Row_definition, Text)                                                                                  \
  F(Column_definition, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FINANCIAL_REPORT_USER_FILTERS)
}  // namespace bc2pg
