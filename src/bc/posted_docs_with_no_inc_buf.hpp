// The posted_docs_with_no_inc_buf table (BC table 134): its record Posted_docs_with_no_inc_buf and its
// copier, staged in q.bc_posted_docs_with_no_inc_buf. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Line_no and Incoming_document_no are integer, Posting_date is date_only, and Debit_amount and
// Credit_amount are number. The other columns are text. All nine columns use the two-argument F
// form. They expand in the order written, and only the last line, G_l_account_no_filter, has no
// trailing backslash.
#define BC2PG_TABLE_POSTED_DOCS_WITH_NO_INC_BUF(TABLE, F, K)                                          \
  TABLE(Posted_docs_with_no_inc_buf, posted_docs_with_no_inc_buf, 134, "posted_docs_with_no_inc_buf") \
  F(Line_no, integer)                                                                                 \
  F(Document_no, text)                                                                                \
  F(Posting_date, date_only)                                                                          \
  F(First_posting_description, text)                                                                  \
  F(Incoming_document_no, integer)                                                                    \
  F(External_document_no, text)                                                                       \
  F(Debit_amount, number)                                                                             \
  F(Credit_amount, number)                                                                            \
  F(G_l_account_no_filter, text)

namespace bc2pg {
// The list is passed by name, and BC2PG_DECLARE_TABLE calls it with its own TABLE, F and K.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_POSTED_DOCS_WITH_NO_INC_BUF)
}  // namespace bc2pg
