// The document_attachment table (BC table 1173): its record Document_attachment and its copier, staged in
// q.bc_document_attachment. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Single field list for BC table 1173, expanded by both BC2PG_DECLARE_TABLE and
// BC2PG_DEFINE_TABLE. F entries pair a member with its type tag. The one K entry, User_1, names
// its column "user", dropping the member's _1 suffix; every other column follows the member name.
// The last entry, Ava_elr_process_id, has no trailing backslash, which ends the macro, so a new
// entry after it needs one added there.
#define BC2PG_TABLE_DOCUMENT_ATTACHMENT(TABLE, F, K)                           \
  TABLE(Document_attachment, document_attachment, 1173, "document_attachment") \
  F(Id, integer)                                                               \
  F(Table_id, integer)                                                         \
  F(No, text)                                                                  \
  F(Attached_date, date_time)                                                  \
  F(File_name, text)                                                           \
  F(File_type, text)                                                           \
  F(File_extension, text)                                                      \
  F(Document_reference_id, text)                                               \
  F(Attached_by, text)                                                         \
  K(User_1, text, "user")                                                      \
  F(Document_flow_purchase, boolean)                                           \
  F(Document_flow_sales, boolean)                                              \
  F(Document_type, text)                                                       \
  F(Line_no, integer)                                                          \
  F(Vat_report_config_code, text)                                              \
  F(Document_flow_service, boolean)                                            \
  F(Document_flow_production, boolean)                                         \
  F(E_document_attachment, boolean)                                            \
  F(E_document_entry_no, integer)                                              \
  F(Ava_elr_document, boolean)                                                 \
  F(Ava_elr_process_id, text)

namespace bc2pg {
// Emits the declarations for Document_attachment and its copier; the definitions come from the
// same list expanded in document_attachment.cpp.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DOCUMENT_ATTACHMENT)
}  // namespace bc2pg
