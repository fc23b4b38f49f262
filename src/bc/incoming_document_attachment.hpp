// The incoming_document_attachment table (BC table 133): its record Incoming_document_attachment and its
// copier, staged in q.bc_incoming_document_attachment. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// This list mixes F with K, where K passes a quoted string after the member name and kind.
// Default_1 carries "default", a C++ keyword that could not itself name a member. Content carries
// "content_1", so anything keyed by the string sees content_1, not content. Content is the only
// bytes field in these headers. The two K entries are the 8th and 17th of the 23, so the expansion
// calls K between F calls at those points, in list order.
#define BC2PG_TABLE_INCOMING_DOCUMENT_ATTACHMENT(TABLE, F, K)                                            \
  TABLE(Incoming_document_attachment, incoming_document_attachment, 133, "incoming_document_attachment") \
  F(Incoming_document_entry_no, integer)                                                                 \
  F(Line_no, integer)                                                                                    \
  F(Created_date_time, date_time)                                                                        \
  F(Created_by_user_name, text)                                                                          \
  F(Name, text)                                                                                          \
  F(Type, text)                                                                                          \
  F(File_extension, text)                                                                                \
  K(Content, bytes, "content_1")                                                                         \
  F(Document_no, text)                                                                                   \
  F(Posting_date, date_only)                                                                             \
  F(Document_table_no_filter, integer)                                                                   \
  F(Document_type_filter, text)                                                                          \
  F(Document_no_filter, text)                                                                            \
  F(Journal_template_name_filter, text)                                                                  \
  F(Journal_batch_name_filter, text)                                                                     \
  F(Journal_line_no_filter, integer)                                                                     \
  K(Default_1, boolean, "default")                                                                       \
  F(Use_for_ocr, boolean)                                                                                \
  F(External_document_reference, text)                                                                   \
  F(Ocr_service_document_reference, text)                                                                \
  F(Generated_from_ocr, boolean)                                                                         \
  F(Main_attachment, boolean)                                                                            \
  F(Is_digital_voucher, boolean)

namespace bc2pg {
// Because this list calls K, the K that BC2PG_DECLARE_TABLE supplies is expanded here. A change to
// how it treats the quoted string therefore reaches Content and Default_1, while lists that call
// only F are untouched by such a change.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_INCOMING_DOCUMENT_ATTACHMENT)
}  // namespace bc2pg
