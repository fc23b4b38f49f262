// The ava_configuration table (BC table 70004801): its record Ava_configuration and its copier, staged in
// q.bc_ava_configuration. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// This is the largest list in the group: the TABLE line, then eighty F entries and one K entry.
// The K entry, Enable_asynchronous_ava_tax_post, passes "enable_asynchronous_ava_tax_po", which is
// the first 30 characters of the 32-character lowercased field name. Picture is the only bytes
// column. Expiery_date and Signup_expiry_date are date_only, while Ccs_last_synced_on is text.
// Request_time is integer and Request_timeout is number, so they are two separate columns.
// Company_id is text here, though ava_company_list declares its Company_id integer.
#define BC2PG_TABLE_AVA_CONFIGURATION(TABLE, F, K)                               \
  TABLE(Ava_configuration, ava_configuration, 70004801, "ava_configuration")     \
  F(Account_number, text)                                                        \
  F(License_key, text)                                                           \
  F(Display_warnings, boolean)                                                   \
  F(Enable_entity_use_code, boolean)                                             \
  F(Tax_mapping, text)                                                           \
  F(Request_time, integer)                                                       \
  F(Always_check_address, boolean)                                               \
  F(Tax_demand, boolean)                                                         \
  F(Tax_short_cut, boolean)                                                      \
  F(Lined_tls, boolean)                                                          \
  F(Address_short_cut, boolean)                                                  \
  F(Tax_group_no, text)                                                          \
  F(Disable_tax_calculation, boolean)                                            \
  F(Result_upper, boolean)                                                       \
  F(Address_grp, boolean)                                                        \
  F(Customer_cards, boolean)                                                     \
  F(Vendor_cards, boolean)                                                       \
  F(Site, boolean)                                                               \
  F(Batch_address_valid, boolean)                                                \
  F(Disable_address_validation, boolean)                                         \
  F(Expiery_date, date_only)                                                     \
  F(Item_account, boolean)                                                       \
  F(User_ddl_1, integer)                                                         \
  F(User_ddl_2, integer)                                                         \
  F(User_defined_1, text)                                                        \
  F(User_defined_2, text)                                                        \
  F(Connector_version, text)                                                     \
  F(Line_jurisdiction_details, boolean)                                          \
  F(Company_id, text)                                                            \
  F(Adapter_version, text)                                                       \
  F(Show_statistics, boolean)                                                    \
  F(Nav_tax_group_no, text)                                                      \
  F(Release_quantity, text)                                                      \
  F(Statistics_quantity, text)                                                   \
  F(Return_address, text)                                                        \
  F(Exempt_processing, text)                                                     \
  F(Source_code, text)                                                           \
  F(Picture, bytes)                                                              \
  F(Enable_serv_modu_integrtn, boolean)                                          \
  F(Abort_batch_posting_with_error, boolean)                                     \
  K(Enable_asynchronous_ava_tax_post, boolean, "enable_asynchronous_ava_tax_po") \
  F(Tax_url_option, text)                                                        \
  F(Services_enabled, text)                                                      \
  F(Ava_user_name, text)                                                         \
  F(Ava_password, text)                                                          \
  F(Use_upc_as_item_code, boolean)                                               \
  F(Enable_use_tax, boolean)                                                     \
  F(Ava_cu_credit_ac, text)                                                      \
  F(Ava_cu_debit_ac, text)                                                       \
  F(Ava_cu_debit_opton, text)                                                    \
  F(Gen_journal_batch_name, text)                                                \
  F(Saved_changes, boolean)                                                      \
  F(Subscriptions, integer)                                                      \
  F(Signup_expiry_date, date_only)                                               \
  F(Extensive_logging, boolean)                                                  \
  F(Transactional_logs, boolean)                                                 \
  F(Cut_auto_accrual, boolean)                                                   \
  F(Cut_threshold_amount, number)                                                \
  F(Applies_to_doc_line_level, boolean)                                          \
  F(Cut_destination_address, text)                                               \
  F(Already_setup_assist_completed, boolean)                                     \
  F(Service_tax_calculation, boolean)                                            \
  F(Service_address_validation, boolean)                                         \
  F(Service_cert_capture, boolean)                                               \
  F(Tax_calculation_date_option, text)                                           \
  F(Multi_company_management, boolean)                                           \
  F(Dimension_code, text)                                                        \
  F(Multi_company_mapper, boolean)                                               \
  F(Recalculate_tax_on_line_update, boolean)                                     \
  F(Service_ava_tax_ap, boolean)                                                 \
  F(Ccs_last_synced_on, text)                                                    \
  F(Ccs_config_id, text)                                                         \
  F(License_key_encrypted, boolean)                                              \
  F(Avalara_company_name, text)                                                  \
  F(Credentials_validated_summary, text)                                         \
  F(Credentials_validated_details, text)                                         \
  F(Service_url, text)                                                           \
  F(Tax_url, text)                                                               \
  F(Primary_key, text)                                                           \
  F(Request_timeout, number)                                                     \
  F(Connector_logger_timeout, number)

namespace bc2pg {
// Expands the eighty-one field entries inside bc2pg as declarations, and the .cpp expands the
// identical list through BC2PG_DEFINE_TABLE, so the two share one source. Every entry line except
// the last ends in a backslash. A field appended after Connector_logger_timeout therefore needs a
// backslash added to that line, and an entry moved to the end must lose its own. Without this, the
// macro either stops early or swallows the following namespace line.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_CONFIGURATION)
}  // namespace bc2pg
