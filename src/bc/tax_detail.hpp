// The tax_detail table (BC table 322): its record Tax_detail and its copier, staged in
// q.bc_tax_detail. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TAX_DETAIL(TABLE, F, K)        \
  TABLE(Tax_detail, tax_detail, 322, "tax_detail") \
  F(Tax_jurisdiction_code, text)                   \
  F(Tax_group_code, text)                          \
  F(Tax_type, text)                                \
  F(Maximum_amount_qty, number)                    \
  F(Tax_below_maximum, number)                     \
  F(Tax_above_maximum, number)                     \
  F(Effective_date, date_only)                     \
  F(Calculate_tax_on_tax, boolean)                 \
  F(Expense_capitalize, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TAX_DETAIL)
}  // namespace bc2pg
