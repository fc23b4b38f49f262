// The marketing_setup table (BC table 5079): its record Marketing_setup and its copier, staged in
// q.bc_marketing_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_MARKETING_SETUP(TABLE, F, K)                   \
  TABLE(Marketing_setup, marketing_setup, 5079, "marketing_setup") \
  F(Primary_key, Text)                                             \
  F(Contact_nos, Text)                                             \
  F(Campaign_nos, Text)                                            \
  F(Segment_nos, Text)                                             \
  F(To_do_nos, Text)                                               \
  F(Opportunity_nos, Text)                                         \
  F(Bus_rel_code_for_customers, Text)                              \
  F(Bus_rel_code_for_vendors, Text)                                \
  F(Bus_rel_code_for_bank_accs, Text)                              \
  F(Bus_rel_code_for_employees, Text)                              \
  F(Inherit_salesperson_code, Boolean)                             \
  F(Inherit_territory_code, Boolean)                               \
  F(Inherit_country_region_code, Boolean)                          \
  F(Inherit_language_code, Boolean)                                \
  F(Inherit_address_details, Boolean)                              \
  F(Inherit_communication_details, Boolean)                        \
  F(Default_salesperson_code, Text)                                \
  F(Default_territory_code, Text)                                  \
  F(Default_country_region_code, Text)                             \
  F(Default_language_code, Text)                                   \
  F(Default_format_region, Text)                                   \
  F(Default_sales_cycle_code, Text)                                \
  F(Attachment_storage_type, Text)                                 \
  F(Attachment_storage_location, Text)                             \
  F(Autosearch_for_duplicates, Boolean)                            \
  F(Search_hit_percent, Integer)                                   \
  F(Maintain_dupl_search_strings, Boolean)                         \
  F(Mergefield_language_id, Integer)                               \
  F(Def_company_salutation_code, Text)                             \
  F(Default_person_salutation_code, Text)                          \
  F(Default_correspondence_type, Text)                             \
  F(Queue_folder_path, Text)                                       \
  F(Queue_folder_uid, Bytes)                                       \
  F(Storage_folder_path, Text)                                     \
  F(Storage_folder_uid, Bytes)                                     \
  F(Default_to_do_date_calculation, Text)                          \
  F(Autodiscovery_e_mail_address, Text)                            \
  F(Email_batch_size, Integer)                                     \
  F(Exchange_service_url, Text)                                    \
  F(Exchange_account_user_name, Text)                              \
  F(Exchange_account_password_key, Text)                           \
  F(Web_hook_run_notification_as, Text)                            \
  F(Cust_template_company_code, Text)                              \
  F(Cust_template_person_code, Text)                               \
  F(Exchange_tenant_id_key, Text)                                  \
  F(Exchange_client_id, Text)                                      \
  F(Exchange_client_secret_key, Text)                              \
  F(Email_logging_enabled, Boolean)                                \
  F(Exchange_redirect_url, Text)                                   \
  F(Inherit_format_region, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_MARKETING_SETUP)
}  // namespace bc2pg
