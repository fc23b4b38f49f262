// The acc_schedule_line table (BC table 85): its record Acc_schedule_line and its copier, staged in
// q.bc_acc_schedule_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ACC_SCHEDULE_LINE(TABLE, F, K)                     \
  TABLE(Acc_schedule_line, acc_schedule_line, 85, "acc_schedule_line") \
  F(Schedule_name, Text)                                               \
  F(Line_no, Integer)                                                  \
  F(Row_no, Text)                                                      \
  F(Description, Text)                                                 \
  F(Totaling, Text)                                                    \
  F(Totaling_type, Text)                                               \
  F(New_page, Boolean)                                                 \
  F(Indentation, Integer)                                              \
  F(Date_filter, Date_only)                                            \
  F(Dimension_1_filter, Text)                                          \
  F(Dimension_2_filter, Text)                                          \
  F(G_l_budget_filter, Text)                                           \
  F(Business_unit_filter, Text)                                        \
  F(Show, Text)                                                        \
  F(Dimension_3_filter, Text)                                          \
  F(Dimension_4_filter, Text)                                          \
  F(Dimension_1_totaling, Text)                                        \
  F(Dimension_2_totaling, Text)                                        \
  F(Dimension_3_totaling, Text)                                        \
  F(Dimension_4_totaling, Text)                                        \
  F(Bold, Boolean)                                                     \
  F(Italic, Boolean)                                                   \
  F(Underline, Boolean)                                                \
  F(Show_opposite_sign, Boolean)                                       \
  F(Row_type, Text)                                                    \
  F(Amount_type, Text)                                                 \
  F(Double_underline, Boolean)                                         \
  F(Hide_currency_symbol, Boolean)                                     \
  F(Cash_flow_forecast_filter, Text)                                   \
  F(Cost_center_filter, Text)                                          \
  F(Cost_object_filter, Text)                                          \
  F(Cost_center_totaling, Text)                                        \
  F(Cost_object_totaling, Text)                                        \
  F(Cost_budget_filter, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ACC_SCHEDULE_LINE)
}  // namespace bc2pg
