// The contact table (BC table 5050): its record Contact and its copier, staged in
// q.bc_contact. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONTACT(TABLE, F, K)                                         \
  TABLE(Contact, contact, 5050, "contact")                                       \
  F(No, Text)                                                                    \
  F(Name, Text)                                                                  \
  F(Search_name, Text)                                                           \
  F(Name_2, Text)                                                                \
  F(Address, Text)                                                               \
  F(Address_2, Text)                                                             \
  F(City, Text)                                                                  \
  F(Phone_no, Text)                                                              \
  F(Telex_no, Text)                                                              \
  F(Territory_code, Text)                                                        \
  F(Currency_code, Text)                                                         \
  F(Language_code, Text)                                                         \
  F(Registration_number, Text)                                                   \
  F(Salesperson_code, Text)                                                      \
  F(Country_region_code, Text)                                                   \
  F(Comment, Boolean)                                                            \
  F(Format_region, Text)                                                         \
  F(Last_date_modified, Date_only)                                               \
  F(Fax_no, Text)                                                                \
  F(Telex_answer_back, Text)                                                     \
  F(Vat_registration_no, Text)                                                   \
  F(Post_code, Text)                                                             \
  F(County, Text)                                                                \
  F(E_mail, Text)                                                                \
  F(Home_page, Text)                                                             \
  F(No_series, Text)                                                             \
  K(Image, Text, "image_1")                                                      \
  F(Privacy_blocked, Boolean)                                                    \
  F(Minor, Boolean)                                                              \
  F(Parental_consent_received, Boolean)                                          \
  F(Coupled_to_crm, Boolean)                                                     \
  F(Coupled_to_dataverse, Boolean)                                               \
  F(Type, Text)                                                                  \
  F(Company_no, Text)                                                            \
  F(Company_name, Text)                                                          \
  F(Lookup_contact_no, Text)                                                     \
  F(First_name, Text)                                                            \
  F(Middle_name, Text)                                                           \
  F(Surname, Text)                                                               \
  F(Job_title, Text)                                                             \
  F(Initials, Text)                                                              \
  F(Extension_no, Text)                                                          \
  F(Mobile_phone_no, Text)                                                       \
  F(Pager, Text)                                                                 \
  F(Organizational_level_code, Text)                                             \
  F(Exclude_from_segment, Boolean)                                               \
  F(Date_filter, Date_only)                                                      \
  F(Next_task_date, Date_only)                                                   \
  F(Last_date_attempted, Date_only)                                              \
  F(Date_of_last_interaction, Date_only)                                         \
  F(No_of_job_responsibilities, Integer)                                         \
  F(No_of_industry_groups, Integer)                                              \
  F(No_of_business_relations, Integer)                                           \
  F(No_of_mailing_groups, Integer)                                               \
  F(External_id, Text)                                                           \
  F(No_of_interactions, Integer)                                                 \
  F(Cost_lcy, Number)                                                            \
  F(Duration_min, Number)                                                        \
  F(No_of_opportunities, Integer)                                                \
  F(Estimated_value_lcy, Number)                                                 \
  F(Calcd_current_value_lcy, Number)                                             \
  F(Opportunity_entry_exists, Boolean)                                           \
  F(Task_entry_exists, Boolean)                                                  \
  F(Salesperson_filter, Text)                                                    \
  F(Campaign_filter, Text)                                                       \
  F(Contact_business_relation, Text)                                             \
  F(Action_taken_filter, Text)                                                   \
  F(Sales_cycle_filter, Text)                                                    \
  F(Sales_cycle_stage_filter, Integer)                                           \
  F(Probability_percent_filter, Number)                                          \
  F(Completed_percent_filter, Number)                                            \
  F(Estimated_value_filter, Number)                                              \
  F(Calcd_current_value_filter, Number)                                          \
  K(Chances_of_success_percent_filter, Number, "chances_of_success_percent_fil") \
  F(Task_status_filter, Text)                                                    \
  F(Task_closed_filter, Boolean)                                                 \
  F(Priority_filter, Text)                                                       \
  F(Team_filter, Text)                                                           \
  F(Close_opportunity_filter, Text)                                              \
  F(Correspondence_type, Text)                                                   \
  F(Salutation_code, Text)                                                       \
  F(Search_e_mail, Text)                                                         \
  F(Last_time_modified, Time_only)                                               \
  F(E_mail_2, Text)                                                              \
  F(Job_responsibility_filter, Text)                                             \
  F(Cust_subscription_contracts, Integer)                                        \
  F(Subscription_headers, Integer)                                               \
  F(Xrm_id, Text)                                                                \
  F(Ava_address_is_validated, Boolean)                                           \
  F(Ava_ava_tax_transaction, Boolean)                                            \
  F(Ava_afc_transaction, Boolean)                                                \
  F(Ava_afc_pcode, Integer)                                                      \
  F(Ava_afc_fips_code, Text)                                                     \
  F(Ava_tax_area_code, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONTACT)
}  // namespace bc2pg
