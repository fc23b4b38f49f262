// The crm_connection_setup table (BC table 5330): its record Crm_connection_setup and its copier, staged in
// q.bc_crm_connection_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CRM_CONNECTION_SETUP(TABLE, F, K)                             \
  TABLE(Crm_connection_setup, crm_connection_setup, 5330, "crm_connection_setup") \
  F(Primary_key, Text)                                                            \
  F(Server_address, Text)                                                         \
  F(User_name, Text)                                                              \
  F(User_password_key, Text)                                                      \
  F(Restore_connection, Boolean)                                                  \
  F(Is_enabled, Boolean)                                                          \
  F(Is_user_mapping_required, Boolean)                                            \
  F(Is_user_mapped_to_crm_user, Boolean)                                          \
  F(Crm_version, Text)                                                            \
  F(Use_newest_ui, Boolean)                                                       \
  F(Newest_ui_app_module_id, Text)                                                \
  F(Is_s_order_integration_enabled, Boolean)                                      \
  F(Is_crm_solution_installed, Boolean)                                           \
  F(Is_enabled_for_user, Boolean)                                                 \
  F(Dynamics_nav_url, Text)                                                       \
  F(Default_crm_price_list_id, Text)                                              \
  F(Proxy_version, Integer)                                                       \
  F(Auto_create_sales_orders, Boolean)                                            \
  F(Auto_process_sales_quotes, Boolean)                                           \
  F(Currency_decimal_precision, Integer)                                          \
  F(Base_currency_id, Text)                                                       \
  F(Base_currency_precision, Integer)                                             \
  F(Base_currency_symbol, Text)                                                   \
  F(Authentication_type, Text)                                                    \
  F(Connection_string, Text)                                                      \
  F(Domain, Text)                                                                 \
  F(Server_connection_string, Bytes)                                              \
  F(Disable_reason, Text)                                                         \
  F(Item_availability_enabled, Boolean)                                           \
  F(Bidirectional_sales_order_int, Boolean)                                       \
  F(Unit_group_mapping_enabled, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CRM_CONNECTION_SETUP)
}  // namespace bc2pg
