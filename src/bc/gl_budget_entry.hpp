// The gl_budget_entry table (BC table 96): its record Gl_budget_entry and its copier, staged in
// q.bc_gl_budget_entry. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list written as an X-macro: BC2PG_DECLARE_TABLE below receives this macro by name and
// supplies its own TABLE, F and K. TABLE(Gl_budget_entry, gl_budget_entry, 96, "gl_budget_entry")
// gives the record type, the lower-case name, the BC table number and the quoted name. Each of the
// 16 F lines gives one member and its kind, such as Date as date_only and Amount as number.
#define BC2PG_TABLE_GL_BUDGET_ENTRY(TABLE, F, K)                 \
  TABLE(Gl_budget_entry, gl_budget_entry, 96, "gl_budget_entry") \
  F(Entry_no, integer)                                           \
  F(Budget_name, text)                                           \
  F(G_l_account_no, text)                                        \
  F(Date, date_only)                                             \
  F(Global_dimension_1_code, text)                               \
  F(Global_dimension_2_code, text)                               \
  F(Amount, number)                                              \
  F(Description, text)                                           \
  F(Business_unit_code, text)                                    \
  F(User_id, text)                                               \
  F(Budget_dimension_1_code, text)                               \
  F(Budget_dimension_2_code, text)                               \
  F(Budget_dimension_3_code, text)                               \
  F(Budget_dimension_4_code, text)                               \
  F(Last_date_modified, date_only)                               \
  F(Dimension_set_id, integer)

namespace bc2pg {
// The list is expanded inside bc2pg. Every line before Dimension_set_id needs its trailing
// backslash, or the macro ends early.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GL_BUDGET_ENTRY)
}  // namespace bc2pg
