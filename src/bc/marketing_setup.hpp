// The marketing_setup table (BC table 5079): its record Marketing_setup and its copier, staged in
// q.bc_marketing_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 5079, with 50 F entries. Queue_folder_uid and Storage_folder_uid are tagged
// bytes, while Queue_folder_path and Storage_folder_path are text. Search_hit_percent,
// Mergefield_language_id and Email_batch_size are the integer fields. The Inherit_ flags,
// Autosearch_for_duplicates, Maintain_dupl_search_strings and Email_logging_enabled are boolean,
// and the rest are text. Inherit_format_region is listed last, apart from the other six Inherit_
// flags, so expansion reaches it last. Default_person_salutation_code and
// Default_to_do_date_calculation are each exactly 30 characters lowercased and stay on F. That
// matches the manufacturing_cue pattern, where only longer names take K.
#define BC2PG_TABLE_MARKETING_SETUP(TABLE, F, K)                   \
  TABLE(Marketing_setup, marketing_setup, 5079, "marketing_setup") \
  F(Primary_key, text)                                             \
  F(Contact_nos, text)                                             \
  F(Campaign_nos, text)                                            \
  F(Segment_nos, text)                                             \
  F(To_do_nos, text)                                               \
  F(Opportunity_nos, text)                                         \
  F(Bus_rel_code_for_customers, text)                              \
  F(Bus_rel_code_for_vendors, text)                                \
  F(Bus_rel_code_for_bank_accs, text)                              \
  F(Bus_rel_code_for_employees, text)                              \
  F(Inherit_salesperson_code, boolean)                             \
  F(Inherit_territory_code, boolean)                               \
  F(Inherit_country_region_code, boolean)                          \
  F(Inherit_language_code, boolean)                                \
  F(Inherit_address_details, boolean)                              \
  F(Inherit_communication_details, boolean)                        \
  F(Default_salesperson_code, text)                                \
  F(Default_territory_code, text)                                  \
  F(Default_country_region_code, text)                             \
  F(Default_language_code, text)                                   \
  F(Default_format_region, text)                                   \
  F(Default_sales_cycle_code, text)                                \
  F(Attachment_storage_type, text)                                 \
  F(Attachment_storage_location, text)                             \
  F(Autosearch_for_duplicates, boolean)                            \
  F(Search_hit_percent, integer)                                   \
  F(Maintain_dupl_search_strings, boolean)                         \
  F(Mergefield_language_id, integer)                               \
  F(Def_company_salutation_code, text)                             \
  F(Default_person_salutation_code, text)                          \
  F(Default_correspondence_type, text)                             \
  F(Queue_folder_path, text)                                       \
  F(Queue_folder_uid, bytes)                                       \
  F(Storage_folder_path, text)                                     \
  F(Storage_folder_uid, bytes)                                     \
  F(Default_to_do_date_calculation, text)                          \
  F(Autodiscovery_e_mail_address, text)                            \
  F(Email_batch_size, integer)                                     \
  F(Exchange_service_url, text)                                    \
  F(Exchange_account_user_name, text)                              \
  F(Exchange_account_password_key, text)                           \
  F(Web_hook_run_notification_as, text)                            \
  F(Cust_template_company_code, text)                              \
  F(Cust_template_person_code, text)                               \
  F(Exchange_tenant_id_key, text)                                  \
  F(Exchange_client_id, text)                                      \
  F(Exchange_client_secret_key, text)                              \
  F(Email_logging_enabled, boolean)                                \
  F(Exchange_redirect_url, text)                                   \
  F(Inherit_format_region, boolean)

namespace bc2pg {
// Expands the list with BC2PG_DECLARE_TABLE inside bc2pg, so each of the 50 entries above reaches
// whatever that macro builds for this table.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_MARKETING_SETUP)
}  // namespace bc2pg
