// The posted_docs_with_no_inc_buf table (BC table 134): its record Posted_docs_with_no_inc_buf and its
// copier, staged in q.bc_posted_docs_with_no_inc_buf. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_POSTED_DOCS_WITH_NO_INC_BUF(TABLE, F, K)                                          \
  TABLE(Posted_docs_with_no_inc_buf, posted_docs_with_no_inc_buf, 134, "posted_docs_with_no_inc_buf") \
  F(Line_no, Integer)                                                                                 \
  F(Document_no, Text)                                                                                \
  F(Posting_date, Date_only)                                                                          \
  F(First_posting_description, Text)                                                                  \
  F(Incoming_document_no, Integer)                                                                    \
  F(External_document_no, Text)                                                                       \
  F(Debit_amount, Number)                                                                             \
  F(Credit_amount, Number)                                                                            \
  F(G_l_account_no_filter, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_POSTED_DOCS_WITH_NO_INC_BUF)
}  // namespace bc2pg
