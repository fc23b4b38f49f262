// The ava_afc_configuration table (BC table 70004951): its record Ava_afc_configuration and its copier,
// staged in q.bc_ava_afc_configuration. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AVA_AFC_CONFIGURATION(TABLE, F, K)                                   \
  TABLE(Ava_afc_configuration, ava_afc_configuration, 70004951, "ava_afc_configuration") \
  F(Primary_key, Text)                                                                   \
  F(User_name, Text)                                                                     \
  F(Password, Text)                                                                      \
  F(Client_id, Integer)                                                                  \
  F(Client_profile_id, Integer)                                                          \
  F(Environment, Text)                                                                   \
  F(Business_class, Text)                                                                \
  F(Service_class, Text)                                                                 \
  F(Company_identifier, Text)                                                            \
  F(Facilities, Boolean)                                                                 \
  F(Regulated, Boolean)                                                                  \
  F(Franchise, Boolean)                                                                  \
  F(Return_non_billable_taxes, Boolean)                                                  \
  F(Return_extended_data, Boolean)                                                       \
  F(Return_reporting_information, Boolean)                                               \
  F(Disable_tax_calculation, Boolean)                                                    \
  F(Tax_area_code, Text)                                                                 \
  F(Disable_address_validation, Boolean)                                                 \
  F(Tax_calculation_address, Text)                                                       \
  F(Adapter, Text)                                                                       \
  F(Connector_version, Text)                                                             \
  F(Expiery_date, Date_only)                                                             \
  F(Services_status, Text)                                                               \
  F(Extensive_logging, Boolean)                                                          \
  F(Transactional_logs, Boolean)                                                         \
  F(Initial_setup_completed, Boolean)                                                    \
  F(T_s_pair_download, Date_time)                                                        \
  F(Tax_type_download, Date_time)                                                        \
  F(Request_timeout, Number)                                                             \
  F(Connector_logger_timeout, Number)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_AFC_CONFIGURATION)
}  // namespace bc2pg
