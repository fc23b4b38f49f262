// The document_sending_profile table (BC table 60): its record Document_sending_profile and its copier,
// staged in q.bc_document_sending_profile. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for BC table 60, the only source that both the declaration below and the definition
// in document_sending_profile.cpp expand. The K entry Default_1 keeps a _1 suffix on the member
// but stages its column as "default". All other entries are F pairs of member and type tag. A new
// entry must go before Electronic_service_flow, or that line must gain a trailing backslash.
#define BC2PG_TABLE_DOCUMENT_SENDING_PROFILE(TABLE, F, K)                                   \
  TABLE(Document_sending_profile, document_sending_profile, 60, "document_sending_profile") \
  F(Code, text)                                                                             \
  F(Description, text)                                                                      \
  F(Printer, text)                                                                          \
  F(E_mail, text)                                                                           \
  F(E_mail_attachment, text)                                                                \
  F(E_mail_format, text)                                                                    \
  F(Disk, text)                                                                             \
  F(Disk_format, text)                                                                      \
  F(Electronic_document, text)                                                              \
  F(Electronic_format, text)                                                                \
  K(Default_1, boolean, "default")                                                          \
  F(Send_to, text)                                                                          \
  F(Usage, text)                                                                            \
  F(One_related_party_selected, boolean)                                                    \
  F(Combine_email_documents, boolean)                                                       \
  F(Electronic_service_flow, text)

namespace bc2pg {
// Declares the record and copier from the list above inside bc2pg, in step with the definition
// built from the same list.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DOCUMENT_SENDING_PROFILE)
}  // namespace bc2pg
