// The document_sending_profile table (BC table 60): its record Document_sending_profile and its copier,
// staged in q.bc_document_sending_profile. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DOCUMENT_SENDING_PROFILE(TABLE, F, K)                                   \
  TABLE(Document_sending_profile, document_sending_profile, 60, "document_sending_profile") \
  F(Code, Text)                                                                             \
  F(Description, Text)                                                                      \
  F(Printer, Text)                                                                          \
  F(E_mail, Text)                                                                           \
  F(E_mail_attachment, Text)                                                                \
  F(E_mail_format, Text)                                                                    \
  F(Disk, Text)                                                                             \
  F(Disk_format, Text)                                                                      \
  F(Electronic_document, Text)                                                              \
  F(Electronic_format, Text)                                                                \
  K(Default_1, Boolean, "default")                                                          \
  F(Send_to, Text)                                                                          \
  F(Usage, Text)                                                                            \
  F(One_related_party_selected, Boolean)                                                    \
  F(Combine_email_documents, Boolean)                                                       \
  F(Electronic_service_flow, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DOCUMENT_SENDING_PROFILE)
}  // namespace bc2pg
