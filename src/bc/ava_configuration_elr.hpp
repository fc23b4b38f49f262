// The ava_configuration_elr table (BC table 70004870): its record Ava_configuration_elr and its copier,
// staged in q.bc_ava_configuration_elr. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AVA_CONFIGURATION_ELR(TABLE, F, K)                                   \
  TABLE(Ava_configuration_elr, ava_configuration_elr, 70004870, "ava_configuration_elr") \
  F(Primary_key, Text)                                                                   \
  F(Client_id, Text)                                                                     \
  F(Client_secret, Text)                                                                 \
  F(Company_code, Text)                                                                  \
  F(Company_name, Text)                                                                  \
  F(Tax_url_option, Text)                                                                \
  F(Bearer_token, Bytes)                                                                 \
  F(Is_elr_valid, Boolean)                                                               \
  F(Account_number, Text)                                                                \
  F(Disable_avalara_elr, Boolean)                                                        \
  F(Enable_logs, Boolean)                                                                \
  F(Extensive_logging, Boolean)                                                          \
  F(Disable_auto_download_docs, Boolean)                                                 \
  F(Credentials_summary, Text)                                                           \
  F(License_key_encrypted, Boolean)                                                      \
  F(Ccs_config_id, Text)                                                                 \
  F(Token_expiration_time, Date_time)                                                    \
  F(Connector_version, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_CONFIGURATION_ELR)
}  // namespace bc2pg
