// The gl_account_category table (BC table 570): its record Gl_account_category and its copier, staged in
// q.bc_gl_account_category. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_GL_ACCOUNT_CATEGORY(TABLE, F, K)                          \
  TABLE(Gl_account_category, gl_account_category, 570, "gl_account_category") \
  F(Entry_no, Integer)                                                        \
  F(Parent_entry_no, Integer)                                                 \
  F(Sibling_sequence_no, Integer)                                             \
  F(Presentation_order, Text)                                                 \
  F(Indentation, Integer)                                                     \
  F(Description, Text)                                                        \
  F(Account_category, Text)                                                   \
  F(Income_balance, Text)                                                     \
  F(Additional_report_definition, Text)                                       \
  F(System_generated, Boolean)                                                \
  F(Has_children, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GL_ACCOUNT_CATEGORY)
}  // namespace bc2pg
