// The purch_comment_line_archive table (BC table 5125): its record Purch_comment_line_archive and its copier,
// staged in q.bc_purch_comment_line_archive. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Nine F rows for table 5125. The first seven match purch_comment_line.hpp name for name and type
// for type. They are followed by two integer rows, Doc_no_occurrence and Version_no. The two list
// macros are separate, so a change to one does not reach the other.
#define BC2PG_TABLE_PURCH_COMMENT_LINE_ARCHIVE(TABLE, F, K)                                         \
  TABLE(Purch_comment_line_archive, purch_comment_line_archive, 5125, "purch_comment_line_archive") \
  F(Document_type, text)                                                                            \
  F(No, text)                                                                                       \
  F(Line_no, integer)                                                                               \
  F(Date, date_only)                                                                                \
  F(Code, text)                                                                                     \
  F(Comment, text)                                                                                  \
  F(Document_line_no, integer)                                                                      \
  F(Doc_no_occurrence, integer)                                                                     \
  F(Version_no, integer)

namespace bc2pg {
// Expands the list inside bc2pg. The list macro itself is passed, so the declare macro chooses its
// own TABLE, F and K.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_PURCH_COMMENT_LINE_ARCHIVE)
}  // namespace bc2pg
