// The crm_connection_setup table (BC table 5330): its record Crm_connection_setup and its copier, staged in
// q.bc_crm_connection_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list shared by BC2PG_DECLARE_TABLE below and BC2PG_DEFINE_TABLE in
// crm_connection_setup.cpp, expanded row by row in this order. Every row is an F row.
// Server_connection_string is tagged bytes while Connection_string is text, so the tag on the row
// sets the type, not the name. Crm_version is text but Proxy_version is integer.
// Currency_decimal_precision and Base_currency_precision are also integer. Every other row that is
// not text is boolean.
#define BC2PG_TABLE_CRM_CONNECTION_SETUP(TABLE, F, K)                             \
  TABLE(Crm_connection_setup, crm_connection_setup, 5330, "crm_connection_setup") \
  F(Primary_key, text)                                                            \
  F(Server_address, text)                                                         \
  F(User_name, text)                                                              \
  F(User_password_key, text)                                                      \
  F(Restore_connection, boolean)                                                  \
  F(Is_enabled, boolean)                                                          \
  F(Is_user_mapping_required, boolean)                                            \
  F(Is_user_mapped_to_crm_user, boolean)                                          \
  F(Crm_version, text)                                                            \
  F(Use_newest_ui, boolean)                                                       \
  F(Newest_ui_app_module_id, text)                                                \
  F(Is_s_order_integration_enabled, boolean)                                      \
  F(Is_crm_solution_installed, boolean)                                           \
  F(Is_enabled_for_user, boolean)                                                 \
  F(Dynamics_nav_url, text)                                                       \
  F(Default_crm_price_list_id, text)                                              \
  F(Proxy_version, integer)                                                       \
  F(Auto_create_sales_orders, boolean)                                            \
  F(Auto_process_sales_quotes, boolean)                                           \
  F(Currency_decimal_precision, integer)                                          \
  F(Base_currency_id, text)                                                       \
  F(Base_currency_precision, integer)                                             \
  F(Base_currency_symbol, text)                                                   \
  F(Authentication_type, text)                                                    \
  F(Connection_string, text)                                                      \
  F(Domain, text)                                                                 \
  F(Server_connection_string, bytes)                                              \
  F(Disable_reason, text)                                                         \
  F(Item_availability_enabled, boolean)                                           \
  F(Bidirectional_sales_order_int, boolean)                                       \
  F(Unit_group_mapping_enabled, boolean)

namespace bc2pg {
// Expands the list inside bc2pg. The last row, Unit_group_mapping_enabled, has no trailing
// backslash, so a row added after it needs a backslash put on that row first.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CRM_CONNECTION_SETUP)
}  // namespace bc2pg
