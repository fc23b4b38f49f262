// The cds_connection_setup table (BC table 7200): its record Cds_connection_setup and its copier, staged in
// q.bc_cds_connection_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CDS_CONNECTION_SETUP(TABLE, F, K)                             \
  TABLE(Cds_connection_setup, cds_connection_setup, 7200, "cds_connection_setup") \
  F(Primary_key, text)                                                            \
  F(Server_address, text)                                                         \
  F(User_name, text)                                                              \
  F(User_password_key, text)                                                      \
  F(Is_enabled, boolean)                                                          \
  F(Business_events_enabled, boolean)                                             \
  F(Proxy_version, integer)                                                       \
  F(Currency_decimal_precision, integer)                                          \
  F(Base_currency_id, text)                                                       \
  F(Base_currency_precision, integer)                                             \
  F(Base_currency_symbol, text)                                                   \
  F(Authentication_type, text)                                                    \
  F(Connection_string, text)                                                      \
  F(Domain, text)                                                                 \
  F(Disable_reason, text)                                                         \
  F(Ownership_model, text)                                                        \
  F(Business_unit_id, text)                                                       \
  F(Business_unit_name, text)                                                     \
  F(Client_id, text)                                                              \
  F(Client_secret_key, text)                                                      \
  F(Redirect_url, text)                                                           \
  F(Virtual_tables_config_id, text)                                               \
  F(Base_currency_code, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CDS_CONNECTION_SETUP)
}  // namespace bc2pg
