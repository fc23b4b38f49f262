// The purch_comment_line table (BC table 43): its record Purch_comment_line and its copier, staged in
// q.bc_purch_comment_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_PURCH_COMMENT_LINE(TABLE, F, K)                       \
  TABLE(Purch_comment_line, purch_comment_line, 43, "purch_comment_line") \
  F(Document_type, text)                                                  \
  F(No, text)                                                             \
  F(Line_no, integer)                                                     \
  F(Date, date_only)                                                      \
  F(Code, text)                                                           \
  F(Comment, text)                                                        \
  F(Document_line_no, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PURCH_COMMENT_LINE)
}  // namespace bc2pg
