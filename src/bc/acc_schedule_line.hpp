// The acc_schedule_line table (BC table 85): its record Acc_schedule_line and its copier, staged in
// q.bc_acc_schedule_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The table's single list of 34 fields for BC table 85, expanded in this order by every macro that
// takes it. Each expansion supplies its own TABLE, F and K, so moving an entry reorders whatever
// that expansion generates, and adding one adds it everywhere. Date_filter is the only date_only
// field here; the rest are text, integer or boolean. The Dimension filter and totaling entries do
// not follow their numbers, because Show sits between Dimension_2_filter and Dimension_3_filter.
// This list uses no K entries.
#define BC2PG_TABLE_ACC_SCHEDULE_LINE(TABLE, F, K)                     \
  TABLE(Acc_schedule_line, acc_schedule_line, 85, "acc_schedule_line") \
  F(Schedule_name, text)                                               \
  F(Line_no, integer)                                                  \
  F(Row_no, text)                                                      \
  F(Description, text)                                                 \
  F(Totaling, text)                                                    \
  F(Totaling_type, text)                                               \
  F(New_page, boolean)                                                 \
  F(Indentation, integer)                                              \
  F(Date_filter, date_only)                                            \
  F(Dimension_1_filter, text)                                          \
  F(Dimension_2_filter, text)                                          \
  F(G_l_budget_filter, text)                                           \
  F(Business_unit_filter, text)                                        \
  F(Show, text)                                                        \
  F(Dimension_3_filter, text)                                          \
  F(Dimension_4_filter, text)                                          \
  F(Dimension_1_totaling, text)                                        \
  F(Dimension_2_totaling, text)                                        \
  F(Dimension_3_totaling, text)                                        \
  F(Dimension_4_totaling, text)                                        \
  F(Bold, boolean)                                                     \
  F(Italic, boolean)                                                   \
  F(Underline, boolean)                                                \
  F(Show_opposite_sign, boolean)                                       \
  F(Row_type, text)                                                    \
  F(Amount_type, text)                                                 \
  F(Double_underline, boolean)                                         \
  F(Hide_currency_symbol, boolean)                                     \
  F(Cash_flow_forecast_filter, text)                                   \
  F(Cost_center_filter, text)                                          \
  F(Cost_object_filter, text)                                          \
  F(Cost_center_totaling, text)                                        \
  F(Cost_object_totaling, text)                                        \
  F(Cost_budget_filter, text)

namespace bc2pg {
// Expands the list into declarations; the matching definitions come from expanding the same list
// with BC2PG_DEFINE_TABLE.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ACC_SCHEDULE_LINE)
}  // namespace bc2pg
