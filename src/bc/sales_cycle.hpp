// The sales_cycle table (BC table 5090): its record Sales_cycle and its copier, staged in
// q.bc_sales_cycle. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SALES_CYCLE(TABLE, F, K)           \
  TABLE(Sales_cycle, sales_cycle, 5090, "sales_cycle") \
  F(Code, text)                                        \
  F(Description, text)                                 \
  F(Probability_calculation, text)                     \
  F(Blocked, boolean)                                  \
  F(No_of_opportunities, integer)                      \
  F(Estimated_value_lcy, number)                       \
  F(Calcd_current_value_lcy, number)                   \
  F(Comment, boolean)                                  \
  F(Date_filter, date_only)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SALES_CYCLE)
}  // namespace bc2pg
