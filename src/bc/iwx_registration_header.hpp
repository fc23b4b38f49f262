// The iwx_registration_header table (BC table 23044546): its record Iwx_registration_header and its copier,
// staged in q.bc_iwx_registration_header. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The expanding macro supplies TABLE, F and K, and each entry in this list is handed to one of
// them in the order written. TABLE carries the record name, its lower-case name, the BC table
// number 23044546 and that name again as a string. Each of the 17 F lines pairs a field with a
// type tag. Only Id is tagged integer and the rest are text. No line uses K.
#define BC2PG_TABLE_IWX_REGISTRATION_HEADER(TABLE, F, K)                                       \
  TABLE(Iwx_registration_header, iwx_registration_header, 23044546, "iwx_registration_header") \
  F(Id, integer)                                                                               \
  F(License_id, text)                                                                          \
  F(Global_message, text)                                                                      \
  F(Event_message, text)                                                                       \
  F(Default_device_user, text)                                                                 \
  F(Authorization_key, text)                                                                   \
  F(Log_response, text)                                                                        \
  F(Log_request, text)                                                                         \
  F(Implementation_partner, text)                                                              \
  F(Registration_url, text)                                                                    \
  F(Contact_name, text)                                                                        \
  F(Contact_e_mail, text)                                                                      \
  F(Contact_phone, text)                                                                       \
  F(Registration_request_url, text)                                                            \
  F(Barcode_authorization_key, text)                                                           \
  F(Barcode_generation_url, text)                                                              \
  F(Account_id, text)

namespace bc2pg {
// Expands the list with BC2PG_DECLARE_TABLE inside bc2pg, so what it declares lands in that
// namespace. The list macro itself is a preprocessor name, so it stays visible to any file that
// includes this header.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_IWX_REGISTRATION_HEADER)
}  // namespace bc2pg
