// The doc_exch_service_setup table (BC table 1275): its record Doc_exch_service_setup and its copier, staged
// in q.bc_doc_exch_service_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// X-macro that lists the table once for every expansion. TABLE carries the record type, the
// lowercase name, BC table number 1275 and the quoted table name. Each F carries a member and its
// type tag (text, boolean, date_time). K also carries a quoted column name that differs from the
// lowercased member, so Enabled is staged as "enabled_1". Each line but the last ends in a
// backslash, so appending an entry means adding one to the current last line.
#define BC2PG_TABLE_DOC_EXCH_SERVICE_SETUP(TABLE, F, K)                                 \
  TABLE(Doc_exch_service_setup, doc_exch_service_setup, 1275, "doc_exch_service_setup") \
  F(Primary_key, text)                                                                  \
  F(Sign_up_url, text)                                                                  \
  F(Service_url, text)                                                                  \
  F(Sign_in_url, text)                                                                  \
  F(Consumer_key, text)                                                                 \
  F(Consumer_secret, text)                                                              \
  F(Token, text)                                                                        \
  F(Token_secret, text)                                                                 \
  F(Doc_exch_tenant_id, text)                                                           \
  F(User_agent, text)                                                                   \
  F(Client_id, text)                                                                    \
  F(Client_secret_key, text)                                                            \
  F(Redirect_url, text)                                                                 \
  F(Auth_url, text)                                                                     \
  F(Token_url, text)                                                                    \
  F(Access_token_key, text)                                                             \
  F(Refresh_token_key, text)                                                            \
  K(Enabled, boolean, "enabled_1")                                                      \
  F(Log_web_requests, boolean)                                                          \
  F(Token_subject, text)                                                                \
  F(Token_issued_at, date_time)                                                         \
  F(Id_token, text)                                                                     \
  F(Token_expired, boolean)

namespace bc2pg {
// Expands the same list into declarations inside bc2pg. doc_exch_service_setup.cpp includes this
// header and expands it again with BC2PG_DEFINE_TABLE, so one edit to the list updates both.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DOC_EXCH_SERVICE_SETUP)
}  // namespace bc2pg
