// The gl_budget_entry table (BC table 96): its record Gl_budget_entry and its copier, staged in
// q.bc_gl_budget_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_GL_BUDGET_ENTRY(TABLE, F, K)                 \
  TABLE(Gl_budget_entry, gl_budget_entry, 96, "gl_budget_entry") \
  F(Entry_no, Integer)                                           \
  F(Budget_name, Text)                                           \
  F(G_l_account_no, Text)                                        \
  F(Date, Date_only)                                             \
  F(Global_dimension_1_code, Text)                               \
  F(Global_dimension_2_code, Text)                               \
  F(Amount, Number)                                              \
  F(Description, Text)                                           \
  F(Business_unit_code, Text)                                    \
  F(User_id, Text)                                               \
  F(Budget_dimension_1_code, Text)                               \
  F(Budget_dimension_2_code, Text)                               \
  F(Budget_dimension_3_code, Text)                               \
  F(Budget_dimension_4_code, Text)                               \
  F(Last_date_modified, Date_only)                               \
  F(Dimension_set_id, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GL_BUDGET_ENTRY)
}  // namespace bc2pg
