// The doc_exch_service_setup table (BC table 1275): its record Doc_exch_service_setup and its copier, staged
// in q.bc_doc_exch_service_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DOC_EXCH_SERVICE_SETUP(TABLE, F, K)                                 \
  TABLE(Doc_exch_service_setup, doc_exch_service_setup, 1275, "doc_exch_service_setup") \
  F(Primary_key, Text)                                                                  \
  F(Sign_up_url, Text)                                                                  \
  F(Service_url, Text)                                                                  \
  F(Sign_in_url, Text)                                                                  \
  F(Consumer_key, Text)                                                                 \
  F(Consumer_secret, Text)                                                              \
  F(Token, Text)                                                                        \
  F(Token_secret, Text)                                                                 \
  F(Doc_exch_tenant_id, Text)                                                           \
  F(User_agent, Text)                                                                   \
  F(Client_id, Text)                                                                    \
  F(Client_secret_key, Text)                                                            \
  F(Redirect_url, Text)                                                                 \
  F(Auth_url, Text)                                                                     \
  F(Token_url, Text)                                                                    \
  F(Access_token_key, Text)                                                             \
  F(Refresh_token_key, Text)                                                            \
  K(Enabled, Boolean, "enabled_1")                                                      \
  F(Log_web_requests, Boolean)                                                          \
  F(Token_subject, Text)                                                                \
  F(Token_issued_at, Date_time)                                                         \
  F(Id_token, Text)                                                                     \
  F(Token_expired, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DOC_EXCH_SERVICE_SETUP)
}  // namespace bc2pg
