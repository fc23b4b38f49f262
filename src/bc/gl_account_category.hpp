// The gl_account_category table (BC table 570): its record Gl_account_category and its copier, staged in
// q.bc_gl_account_category. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for Gl_account_category, expanded in written order. Entry_no, Parent_entry_no,
// Sibling_sequence_no and Indentation are integer, while Presentation_order is text.
// System_generated and Has_children are the only booleans.
#define BC2PG_TABLE_GL_ACCOUNT_CATEGORY(TABLE, F, K)                          \
  TABLE(Gl_account_category, gl_account_category, 570, "gl_account_category") \
  F(Entry_no, integer)                                                        \
  F(Parent_entry_no, integer)                                                 \
  F(Sibling_sequence_no, integer)                                             \
  F(Presentation_order, text)                                                 \
  F(Indentation, integer)                                                     \
  F(Description, text)                                                        \
  F(Account_category, text)                                                   \
  F(Income_balance, text)                                                     \
  F(Additional_report_definition, text)                                       \
  F(System_generated, boolean)                                                \
  F(Has_children, boolean)

namespace bc2pg {
// Declares from the list via BC2PG_DECLARE_TABLE inside bc2pg; no entry uses K, so every field
// goes through F.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_GL_ACCOUNT_CATEGORY)
}  // namespace bc2pg
