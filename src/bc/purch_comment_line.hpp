// The purch_comment_line table (BC table 43): its record Purch_comment_line and its copier, staged in
// q.bc_purch_comment_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PURCH_COMMENT_LINE(TABLE, F, K)                       \
  TABLE(Purch_comment_line, purch_comment_line, 43, "purch_comment_line") \
  F(Document_type, Text)                                                  \
  F(No, Text)                                                             \
  F(Line_no, Integer)                                                     \
  F(Date, Date_only)                                                      \
  F(Code, Text)                                                           \
  F(Comment, Text)                                                        \
  F(Document_line_no, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PURCH_COMMENT_LINE)
}  // namespace bc2pg
