// The ava_afc_configuration table (BC table 70004951): its record Ava_afc_configuration and its copier,
// staged in q.bc_ava_afc_configuration. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Thirty F entries follow the TABLE line, and none of them uses K. The types used are text,
// integer, boolean and number, plus date_only for Expiery_date and date_time for T_s_pair_download
// and Tax_type_download. Client_id and Client_profile_id are integer here, while
// ava_configuration_elr declares its Client_id as text, so a field name does not fix a type across
// tables. Several names also appear in ava_configuration, such as Primary_key,
// Disable_tax_calculation, Expiery_date, Request_timeout and Connector_logger_timeout. Each table
// keeps its own list, so changing one does not change the other.
#define BC2PG_TABLE_AVA_AFC_CONFIGURATION(TABLE, F, K)                                   \
  TABLE(Ava_afc_configuration, ava_afc_configuration, 70004951, "ava_afc_configuration") \
  F(Primary_key, text)                                                                   \
  F(User_name, text)                                                                     \
  F(Password, text)                                                                      \
  F(Client_id, integer)                                                                  \
  F(Client_profile_id, integer)                                                          \
  F(Environment, text)                                                                   \
  F(Business_class, text)                                                                \
  F(Service_class, text)                                                                 \
  F(Company_identifier, text)                                                            \
  F(Facilities, boolean)                                                                 \
  F(Regulated, boolean)                                                                  \
  F(Franchise, boolean)                                                                  \
  F(Return_non_billable_taxes, boolean)                                                  \
  F(Return_extended_data, boolean)                                                       \
  F(Return_reporting_information, boolean)                                               \
  F(Disable_tax_calculation, boolean)                                                    \
  F(Tax_area_code, text)                                                                 \
  F(Disable_address_validation, boolean)                                                 \
  F(Tax_calculation_address, text)                                                       \
  F(Adapter, text)                                                                       \
  F(Connector_version, text)                                                             \
  F(Expiery_date, date_only)                                                             \
  F(Services_status, text)                                                               \
  F(Extensive_logging, boolean)                                                          \
  F(Transactional_logs, boolean)                                                         \
  F(Initial_setup_completed, boolean)                                                    \
  F(T_s_pair_download, date_time)                                                        \
  F(Tax_type_download, date_time)                                                        \
  F(Request_timeout, number)                                                             \
  F(Connector_logger_timeout, number)

namespace bc2pg {
// Declares inside bc2pg what the .cpp defines from the same macro. Because both expansions read
// this one list, a field added, removed or retyped above changes the declaration and the
// definition together.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_AFC_CONFIGURATION)
}  // namespace bc2pg
