// The incoming_document_attachment table (BC table 133): its record Incoming_document_attachment and its
// copier, staged in q.bc_incoming_document_attachment. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_INCOMING_DOCUMENT_ATTACHMENT(TABLE, F, K)                                            \
  TABLE(Incoming_document_attachment, incoming_document_attachment, 133, "incoming_document_attachment") \
  F(Incoming_document_entry_no, Integer)                                                                 \
  F(Line_no, Integer)                                                                                    \
  F(Created_date_time, Date_time)                                                                        \
  F(Created_by_user_name, Text)                                                                          \
  F(Name, Text)                                                                                          \
  F(Type, Text)                                                                                          \
  F(File_extension, Text)                                                                                \
  K(Content, Bytes, "content_1")                                                                         \
  F(Document_no, Text)                                                                                   \
  F(Posting_date, Date_only)                                                                             \
  F(Document_table_no_filter, Integer)                                                                   \
  F(Document_type_filter, Text)                                                                          \
  F(Document_no_filter, Text)                                                                            \
  F(Journal_template_name_filter, Text)                                                                  \
  F(Journal_batch_name_filter, Text)                                                                     \
  F(Journal_line_no_filter, Integer)                                                                     \
  K(Default_1, Boolean, "default")                                                                       \
  F(Use_for_ocr, Boolean)                                                                                \
  F(External_document_reference, Text)                                                                   \
  F(Ocr_service_document_reference, Text)                                                                \
  F(Generated_from_ocr, Boolean)                                                                         \
  F(Main_attachment, Boolean)                                                                            \
  F(Is_digital_voucher, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_INCOMING_DOCUMENT_ATTACHMENT)
}  // namespace bc2pg
