// The column_layout table (BC table 334): its record Column_layout and its copier, staged in
// q.bc_column_layout. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_COLUMN_LAYOUT(TABLE, F, K)              \
  TABLE(Column_layout, column_layout, 334, "column_layout") \
  F(Column_layout_name, Text)                               \
  F(Line_no, Integer)                                       \
  F(Column_no, Text)                                        \
  F(Column_header, Text)                                    \
  F(Column_type, Text)                                      \
  F(Ledger_entry_type, Text)                                \
  F(Amount_type, Text)                                      \
  F(Formula, Text)                                          \
  F(Comparison_date_formula, Text)                          \
  F(Show_opposite_sign, Boolean)                            \
  F(Show, Text)                                             \
  F(Rounding_factor, Text)                                  \
  F(Show_indented_lines, Text)                              \
  F(Comparison_period_formula, Text)                        \
  F(Business_unit_totaling, Text)                           \
  F(Dimension_1_totaling, Text)                             \
  F(Dimension_2_totaling, Text)                             \
  F(Dimension_3_totaling, Text)                             \
  F(Dimension_4_totaling, Text)                             \
  F(Cost_center_totaling, Text)                             \
  F(Cost_object_totaling, Text)                             \
  F(Comparison_period_formula_lcid, Integer)                \
  F(Budget_name, Text)                                      \
  F(Hide_currency_symbol, Boolean)                          \
  F(Include_date_in_header, Text)                           \
  F(G_l_account_totaling, Text)                             \
  F(Show_in_acy, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_COLUMN_LAYOUT)
}  // namespace bc2pg
