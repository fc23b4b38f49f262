// The avg_cost_adjmt_entry_point table (BC table 5804): its record Avg_cost_adjmt_entry_point and its copier,
// staged in q.bc_avg_cost_adjmt_entry_point. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AVG_COST_ADJMT_ENTRY_POINT(TABLE, F, K)                                         \
  TABLE(Avg_cost_adjmt_entry_point, avg_cost_adjmt_entry_point, 5804, "avg_cost_adjmt_entry_point") \
  F(Item_no, text)                                                                                  \
  F(Variant_code, text)                                                                             \
  F(Location_code, text)                                                                            \
  F(Valuation_date, date_only)                                                                      \
  F(Cost_is_adjusted, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVG_COST_ADJMT_ENTRY_POINT)
}  // namespace bc2pg
