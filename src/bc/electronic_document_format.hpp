// The electronic_document_format table (BC table 61): its record Electronic_document_format and its copier,
// staged in q.bc_electronic_document_format. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ELECTRONIC_DOCUMENT_FORMAT(TABLE, F, K)                                       \
  TABLE(Electronic_document_format, electronic_document_format, 61, "electronic_document_format") \
  F(Code, text)                                                                                   \
  F(Usage, text)                                                                                  \
  F(Description, text)                                                                            \
  F(Codeunit_id, integer)                                                                         \
  F(Codeunit_caption, text)                                                                       \
  F(Delivery_codeunit_id, integer)                                                                \
  F(Delivery_codeunit_caption, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ELECTRONIC_DOCUMENT_FORMAT)
}  // namespace bc2pg
