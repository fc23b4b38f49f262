// The ava_configuration_elr table (BC table 70004870): its record Ava_configuration_elr and its copier,
// staged in q.bc_ava_configuration_elr. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Eighteen F entries follow the TABLE line, with no K. Bearer_token is bytes and
// Token_expiration_time is date_time; the rest are text or boolean. Client_id is text here,
// whereas ava_afc_configuration declares its Client_id integer, so a field name does not fix its
// type across tables. Account_number, Ccs_config_id, License_key_encrypted, Extensive_logging and
// Connector_version share names with ava_configuration, but they live in a separate list.
#define BC2PG_TABLE_AVA_CONFIGURATION_ELR(TABLE, F, K)                                   \
  TABLE(Ava_configuration_elr, ava_configuration_elr, 70004870, "ava_configuration_elr") \
  F(Primary_key, text)                                                                   \
  F(Client_id, text)                                                                     \
  F(Client_secret, text)                                                                 \
  F(Company_code, text)                                                                  \
  F(Company_name, text)                                                                  \
  F(Tax_url_option, text)                                                                \
  F(Bearer_token, bytes)                                                                 \
  F(Is_elr_valid, boolean)                                                               \
  F(Account_number, text)                                                                \
  F(Disable_avalara_elr, boolean)                                                        \
  F(Enable_logs, boolean)                                                                \
  F(Extensive_logging, boolean)                                                          \
  F(Disable_auto_download_docs, boolean)                                                 \
  F(Credentials_summary, text)                                                           \
  F(License_key_encrypted, boolean)                                                      \
  F(Ccs_config_id, text)                                                                 \
  F(Token_expiration_time, date_time)                                                    \
  F(Connector_version, text)

namespace bc2pg {
// Declares inside bc2pg what ava_configuration_elr.cpp defines from this same list. Both sides sit
// in the same namespace, so the definitions pair with these declarations.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_CONFIGURATION_ELR)
}  // namespace bc2pg
