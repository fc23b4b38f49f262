// The assembly_comment_line table (BC table 906): its record Assembly_comment_line and its copier, staged in
// q.bc_assembly_comment_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ASSEMBLY_COMMENT_LINE(TABLE, F, K)                              \
  TABLE(Assembly_comment_line, assembly_comment_line, 906, "assembly_comment_line") \
  F(Document_type, Text)                                                            \
  F(Document_no, Text)                                                              \
  F(Document_line_no, Integer)                                                      \
  F(Line_no, Integer)                                                               \
  F(Date, Date_only)                                                                \
  F(Code, Text)                                                                     \
  F(Comment, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ASSEMBLY_COMMENT_LINE)
}  // namespace bc2pg
