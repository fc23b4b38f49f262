// The finance_charge_terms table (BC table 5): its record Finance_charge_terms and its copier, staged in
// q.bc_finance_charge_terms. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 5. Interest_rate, Minimum_amount_lcy and Additional_fee_lcy are number
// fields, and Interest_period_days is integer. Grace_period, Due_date_calculation and
// Interest_calculation are carried as text. Every name lowercases to 30 characters or fewer, so no
// K string is needed. Each line except the last ends in a backslash.
#define BC2PG_TABLE_FINANCE_CHARGE_TERMS(TABLE, F, K)                          \
  TABLE(Finance_charge_terms, finance_charge_terms, 5, "finance_charge_terms") \
  F(Code, text)                                                                \
  F(Interest_rate, number)                                                     \
  F(Minimum_amount_lcy, number)                                                \
  F(Additional_fee_lcy, number)                                                \
  F(Description, text)                                                         \
  F(Interest_calculation_method, text)                                         \
  F(Interest_period_days, integer)                                             \
  F(Grace_period, text)                                                        \
  F(Due_date_calculation, text)                                                \
  F(Interest_calculation, text)                                                \
  F(Post_interest, boolean)                                                    \
  F(Post_additional_fee, boolean)                                              \
  F(Line_description, text)                                                    \
  F(Add_line_fee_in_interest, boolean)                                         \
  F(Detailed_lines_description, text)

namespace bc2pg {
// Hands the list macro to the declaring macro, which supplies its own TABLE, F and K inside
// namespace bc2pg. The source file reuses the same list for the definition.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FINANCE_CHARGE_TERMS)
}  // namespace bc2pg
