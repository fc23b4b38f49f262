// The cancelled_document table (BC table 1900): its record Cancelled_document and its copier, staged in
// q.bc_cancelled_document. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CANCELLED_DOCUMENT(TABLE, F, K)                         \
  TABLE(Cancelled_document, cancelled_document, 1900, "cancelled_document") \
  F(Source_id, integer)                                                     \
  F(Cancelled_doc_no, text)                                                 \
  F(Cancelled_by_doc_no, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CANCELLED_DOCUMENT)
}  // namespace bc2pg
