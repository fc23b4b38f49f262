// The accounting_period table (BC table 50): its record Accounting_period and its copier, staged in
// q.bc_accounting_period. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ACCOUNTING_PERIOD(TABLE, F, K)                     \
  TABLE(Accounting_period, accounting_period, 50, "accounting_period") \
  F(Starting_date, date_only)                                          \
  F(Name, text)                                                        \
  F(New_fiscal_year, boolean)                                          \
  F(Closed, boolean)                                                   \
  F(Date_locked, boolean)                                              \
  F(Average_cost_calc_type, text)                                      \
  F(Average_cost_period, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ACCOUNTING_PERIOD)
}  // namespace bc2pg
