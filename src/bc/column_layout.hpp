// The column_layout table (BC table 334): its record Column_layout and its copier, staged in
// q.bc_column_layout. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list written as an X-macro: TABLE, F and K are macros that the caller supplies, so each
// expansion can turn this one list into different code. TABLE carries the record name, the
// lower-case name, the table number and a name string, and each F pairs a field with a type tag.
// Despite their names, Show, Show_indented_lines and Rounding_factor are tagged text, while
// Show_opposite_sign, Hide_currency_symbol and Show_in_acy are boolean. Line_no is integer but
// Column_no is text.
#define BC2PG_TABLE_COLUMN_LAYOUT(TABLE, F, K)              \
  TABLE(Column_layout, column_layout, 334, "column_layout") \
  F(Column_layout_name, text)                               \
  F(Line_no, integer)                                       \
  F(Column_no, text)                                        \
  F(Column_header, text)                                    \
  F(Column_type, text)                                      \
  F(Ledger_entry_type, text)                                \
  F(Amount_type, text)                                      \
  F(Formula, text)                                          \
  F(Comparison_date_formula, text)                          \
  F(Show_opposite_sign, boolean)                            \
  F(Show, text)                                             \
  F(Rounding_factor, text)                                  \
  F(Show_indented_lines, text)                              \
  F(Comparison_period_formula, text)                        \
  F(Business_unit_totaling, text)                           \
  F(Dimension_1_totaling, text)                             \
  F(Dimension_2_totaling, text)                             \
  F(Dimension_3_totaling, text)                             \
  F(Dimension_4_totaling, text)                             \
  F(Cost_center_totaling, text)                             \
  F(Cost_object_totaling, text)                             \
  F(Comparison_period_formula_lcid, integer)                \
  F(Budget_name, text)                                      \
  F(Hide_currency_symbol, boolean)                          \
  F(Include_date_in_header, text)                           \
  F(G_l_account_totaling, text)                             \
  F(Show_in_acy, boolean)

namespace bc2pg {
// The list macro is passed by name, without parentheses, so it is not expanded here.
// BC2PG_DECLARE_TABLE gets the bare name and calls it with its own TABLE, F and K. The .cpp passes
// the same name to BC2PG_DEFINE_TABLE, also inside bc2pg, so both sides read one list.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_COLUMN_LAYOUT)
}  // namespace bc2pg
