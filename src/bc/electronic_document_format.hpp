// The electronic_document_format table (BC table 61): its record Electronic_document_format and its copier,
// staged in q.bc_electronic_document_format. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ELECTRONIC_DOCUMENT_FORMAT(TABLE, F, K)                                       \
  TABLE(Electronic_document_format, electronic_document_format, 61, "electronic_document_format") \
  F(Code, Text)                                                                                   \
  F(Usage, Text)                                                                                  \
  F(Description, Text)                                                                            \
  F(Codeunit_id, Integer)                                                                         \
  F(Codeunit_caption, Text)                                                                       \
  F(Delivery_codeunit_id, Integer)                                                                \
  F(Delivery_codeunit_caption, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ELECTRONIC_DOCUMENT_FORMAT)
}  // namespace bc2pg
