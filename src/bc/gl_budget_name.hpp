// The gl_budget_name table (BC table 95): its record Gl_budget_name and its copier, staged in
// q.bc_gl_budget_name. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_GL_BUDGET_NAME(TABLE, F, K)               \
  TABLE(Gl_budget_name, gl_budget_name, 95, "gl_budget_name") \
  F(Name, text)                                               \
  F(Description, text)                                        \
  F(Blocked, boolean)                                         \
  F(Budget_dimension_1_code, text)                            \
  F(Budget_dimension_2_code, text)                            \
  F(Budget_dimension_3_code, text)                            \
  F(Budget_dimension_4_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GL_BUDGET_NAME)
}  // namespace bc2pg
