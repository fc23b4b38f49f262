// The finance_charge_terms table (BC table 5): its record Finance_charge_terms and its copier, staged in
// q.bc_finance_charge_terms. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_FINANCE_CHARGE_TERMS(TABLE, F, K)                          \
  TABLE(Finance_charge_terms, finance_charge_terms, 5, "finance_charge_terms") \
  F(Code, Text)                                                                \
  F(Interest_rate, Number)                                                     \
  F(Minimum_amount_lcy, Number)                                                \
  F(Additional_fee_lcy, Number)                                                \
  F(Description, Text)                                                         \
  F(Interest_calculation_method, Text)                                         \
  F(Interest_period_days, Integer)                                             \
  F(Grace_period, Text)                                                        \
  F(Due_date_calculation, Text)                                                \
  F(Interest_calculation, Text)                                                \
  F(Post_interest, Boolean)                                                    \
  F(Post_additional_fee, Boolean)                                              \
  F(Line_description, Text)                                                    \
  F(Add_line_fee_in_interest, Boolean)                                         \
  F(Detailed_lines_description, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_FINANCE_CHARGE_TERMS)
}  // namespace bc2pg
