// The assembly_comment_line table (BC table 906): its record Assembly_comment_line and its copier, staged in
// q.bc_assembly_comment_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ASSEMBLY_COMMENT_LINE(TABLE, F, K)                              \
  TABLE(Assembly_comment_line, assembly_comment_line, 906, "assembly_comment_line") \
  F(Document_type, text)                                                            \
  F(Document_no, text)                                                              \
  F(Document_line_no, integer)                                                      \
  F(Line_no, integer)                                                               \
  F(Date, date_only)                                                                \
  F(Code, text)                                                                     \
  F(Comment, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ASSEMBLY_COMMENT_LINE)
}  // namespace bc2pg
