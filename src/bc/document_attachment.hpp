// The document_attachment table (BC table 1173): its record Document_attachment and its copier, staged in
// q.bc_document_attachment. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DOCUMENT_ATTACHMENT(TABLE, F, K)                           \
  TABLE(Document_attachment, document_attachment, 1173, "document_attachment") \
  F(Id, Integer)                                                               \
  F(Table_id, Integer)                                                         \
  F(No, Text)                                                                  \
  F(Attached_date, Date_time)                                                  \
  F(File_name, Text)                                                           \
  F(File_type, Text)                                                           \
  F(File_extension, Text)                                                      \
  F(Document_reference_id, Text)                                               \
  F(Attached_by, Text)                                                         \
  K(User_1, Text, "user")                                                      \
  F(Document_flow_purchase, Boolean)                                           \
  F(Document_flow_sales, Boolean)                                              \
  F(Document_type, Text)                                                       \
  F(Line_no, Integer)                                                          \
  F(Vat_report_config_code, Text)                                              \
  F(Document_flow_service, Boolean)                                            \
  F(Document_flow_production, Boolean)                                         \
  F(E_document_attachment, Boolean)                                            \
  F(E_document_entry_no, Integer)                                              \
  F(Ava_elr_document, Boolean)                                                 \
  F(Ava_elr_process_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DOCUMENT_ATTACHMENT)
}  // namespace bc2pg
