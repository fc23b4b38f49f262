// The iwx_registration_header table (BC table 23044546): its record Iwx_registration_header and its copier,
// staged in q.bc_iwx_registration_header. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_IWX_REGISTRATION_HEADER(TABLE, F, K)                                       \
  TABLE(Iwx_registration_header, iwx_registration_header, 23044546, "iwx_registration_header") \
  F(Id, Integer)                                                                               \
  F(License_id, Text)                                                                          \
  F(Global_message, Text)                                                                      \
  F(Event_message, Text)                                                                       \
  F(Default_device_user, Text)                                                                 \
  F(Authorization_key, Text)                                                                   \
  F(Log_response, Text)                                                                        \
  F(Log_request, Text)                                                                         \
  F(Implementation_partner, Text)                                                              \
  F(Registration_url, Text)                                                                    \
  F(Contact_name, Text)                                                                        \
  F(Contact_e_mail, Text)                                                                      \
  F(Contact_phone, Text)                                                                       \
  F(Registration_request_url, Text)                                                            \
  F(Barcode_authorization_key, Text)                                                           \
  F(Barcode_generation_url, Text)                                                              \
  F(Account_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_IWX_REGISTRATION_HEADER)
}  // namespace bc2pg
