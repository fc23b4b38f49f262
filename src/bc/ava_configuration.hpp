// The ava_configuration table (BC table 70004801): its record Ava_configuration and its copier, staged in
// q.bc_ava_configuration. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AVA_CONFIGURATION(TABLE, F, K)                               \
  TABLE(Ava_configuration, ava_configuration, 70004801, "ava_configuration")     \
  F(Account_number, Text)                                                        \
  F(License_key, Text)                                                           \
  F(Display_warnings, Boolean)                                                   \
  F(Enable_entity_use_code, Boolean)                                             \
  F(Tax_mapping, Text)                                                           \
  F(Request_time, Integer)                                                       \
  F(Always_check_address, Boolean)                                               \
  F(Tax_demand, Boolean)                                                         \
  F(Tax_short_cut, Boolean)                                                      \
  F(Lined_tls, Boolean)                                                          \
  F(Address_short_cut, Boolean)                                                  \
  F(Tax_group_no, Text)                                                          \
  F(Disable_tax_calculation, Boolean)                                            \
  F(Result_upper, Boolean)                                                       \
  F(Address_grp, Boolean)                                                        \
  F(Customer_cards, Boolean)                                                     \
  F(Vendor_cards, Boolean)                                                       \
  F(Site, Boolean)                                                               \
  F(Batch_address_valid, Boolean)                                                \
  F(Disable_address_validation, Boolean)                                         \
  F(Expiery_date, Date_only)                                                     \
  F(Item_account, Boolean)                                                       \
  F(User_ddl_1, Integer)                                                         \
  F(User_ddl_2, Integer)                                                         \
  F(User_defined_1, Text)                                                        \
  F(User_defined_2, Text)                                                        \
  F(Connector_version, Text)                                                     \
  F(Line_jurisdiction_details, Boolean)                                          \
  F(Company_id, Text)                                                            \
  F(Adapter_version, Text)                                                       \
  F(Show_statistics, Boolean)                                                    \
  F(Nav_tax_group_no, Text)                                                      \
  F(Release_quantity, Text)                                                      \
  F(Statistics_quantity, Text)                                                   \
  F(Return_address, Text)                                                        \
  F(Exempt_processing, Text)                                                     \
  F(Source_code, Text)                                                           \
  F(Picture, Bytes)                                                              \
  F(Enable_serv_modu_integrtn, Boolean)                                          \
  F(Abort_batch_posting_with_error, Boolean)                                     \
  K(Enable_asynchronous_ava_tax_post, Boolean, "enable_asynchronous_ava_tax_po") \
  F(Tax_url_option, Text)                                                        \
  F(Services_enabled, Text)                                                      \
  F(Ava_user_name, Text)                                                         \
  F(Ava_password, Text)                                                          \
  F(Use_upc_as_item_code, Boolean)                                               \
  F(Enable_use_tax, Boolean)                                                     \
  F(Ava_cu_credit_ac, Text)                                                      \
  F(Ava_cu_debit_ac, Text)                                                       \
  F(Ava_cu_debit_opton, Text)                                                    \
  F(Gen_journal_batch_name, Text)                                                \
  F(Saved_changes, Boolean)                                                      \
  F(Subscriptions, Integer)                                                      \
  F(Signup_expiry_date, Date_only)                                               \
  F(Extensive_logging, Boolean)                                                  \
  F(Transactional_logs, Boolean)                                                 \
  F(Cut_auto_accrual, Boolean)                                                   \
  F(Cut_threshold_amount, Number)                                                \
  F(Applies_to_doc_line_level, Boolean)                                          \
  F(Cut_destination_address, Text)                                               \
  F(Already_setup_assist_completed, Boolean)                                     \
  F(Service_tax_calculation, Boolean)                                            \
  F(Service_address_validation, Boolean)                                         \
  F(Service_cert_capture, Boolean)                                               \
  F(Tax_calculation_date_option, Text)                                           \
  F(Multi_company_management, Boolean)                                           \
  F(Dimension_code, Text)                                                        \
  F(Multi_company_mapper, Boolean)                                               \
  F(Recalculate_tax_on_line_update, Boolean)                                     \
  F(Service_ava_tax_ap, Boolean)                                                 \
  F(Ccs_last_synced_on, Text)                                                    \
  F(Ccs_config_id, Text)                                                         \
  F(License_key_encrypted, Boolean)                                              \
  F(Avalara_company_name, Text)                                                  \
  F(Credentials_validated_summary, Text)                                         \
  F(Credentials_validated_details, Text)                                         \
  F(Service_url, Text)                                                           \
  F(Tax_url, Text)                                                               \
  F(Primary_key, Text)                                                           \
  F(Request_timeout, Number)                                                     \
  F(Connector_logger_timeout, Number)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_CONFIGURATION)
}  // namespace bc2pg
