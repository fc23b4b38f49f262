// The cds_connection_setup table (BC table 7200): its record Cds_connection_setup and its copier, staged in
// q.bc_cds_connection_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CDS_CONNECTION_SETUP(TABLE, F, K)                             \
  TABLE(Cds_connection_setup, cds_connection_setup, 7200, "cds_connection_setup") \
  F(Primary_key, Text)                                                            \
  F(Server_address, Text)                                                         \
  F(User_name, Text)                                                              \
  F(User_password_key, Text)                                                      \
  F(Is_enabled, Boolean)                                                          \
  F(Business_events_enabled, Boolean)                                             \
  F(Proxy_version, Integer)                                                       \
  F(Currency_decimal_precision, Integer)                                          \
  F(Base_currency_id, Text)                                                       \
  F(Base_currency_precision, Integer)                                             \
  F(Base_currency_symbol, Text)                                                   \
  F(Authentication_type, Text)                                                    \
  F(Connection_string, Text)                                                      \
  F(Domain, Text)                                                                 \
  F(Disable_reason, Text)                                                         \
  F(Ownership_model, Text)                                                        \
  F(Business_unit_id, Text)                                                       \
  F(Business_unit_name, Text)                                                     \
  F(Client_id, Text)                                                              \
  F(Client_secret_key, Text)                                                      \
  F(Redirect_url, Text)                                                           \
  F(Virtual_tables_config_id, Text)                                               \
  F(Base_currency_code, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CDS_CONNECTION_SETUP)
}  // namespace bc2pg
