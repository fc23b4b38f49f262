// The contact table (BC table 5050): its record Contact and its copier, staged in
// q.bc_contact. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for the contact record. It goes whole to BC2PG_DECLARE_TABLE below and to
// BC2PG_DEFINE_TABLE in contact.cpp, so both read one set of rows in one order. TABLE takes four
// arguments, F takes two (field name and type tag) and K takes three, adding a quoted string. In
// both K rows that string is not the lowercased field name. Image gives "image_1".
// Chances_of_success_percent_filter is 33 characters once lowercased and gives
// "chances_of_success_percent_fil", its first 30. The type comes from the row: Comment is boolean,
// Last_time_modified is the only time_only row, and Cost_lcy and the value and percent filters are
// number.
#define BC2PG_TABLE_CONTACT(TABLE, F, K)                                         \
  TABLE(Contact, contact, 5050, "contact")                                       \
  F(No, text)                                                                    \
  F(Name, text)                                                                  \
  F(Search_name, text)                                                           \
  F(Name_2, text)                                                                \
  F(Address, text)                                                               \
  F(Address_2, text)                                                             \
  F(City, text)                                                                  \
  F(Phone_no, text)                                                              \
  F(Telex_no, text)                                                              \
  F(Territory_code, text)                                                        \
  F(Currency_code, text)                                                         \
  F(Language_code, text)                                                         \
  F(Registration_number, text)                                                   \
  F(Salesperson_code, text)                                                      \
  F(Country_region_code, text)                                                   \
  F(Comment, boolean)                                                            \
  F(Format_region, text)                                                         \
  F(Last_date_modified, date_only)                                               \
  F(Fax_no, text)                                                                \
  F(Telex_answer_back, text)                                                     \
  F(Vat_registration_no, text)                                                   \
  F(Post_code, text)                                                             \
  F(County, text)                                                                \
  F(E_mail, text)                                                                \
  F(Home_page, text)                                                             \
  F(No_series, text)                                                             \
  K(Image, text, "image_1")                                                      \
  F(Privacy_blocked, boolean)                                                    \
  F(Minor, boolean)                                                              \
  F(Parental_consent_received, boolean)                                          \
  F(Coupled_to_crm, boolean)                                                     \
  F(Coupled_to_dataverse, boolean)                                               \
  F(Type, text)                                                                  \
  F(Company_no, text)                                                            \
  F(Company_name, text)                                                          \
  F(Lookup_contact_no, text)                                                     \
  F(First_name, text)                                                            \
  F(Middle_name, text)                                                           \
  F(Surname, text)                                                               \
  F(Job_title, text)                                                             \
  F(Initials, text)                                                              \
  F(Extension_no, text)                                                          \
  F(Mobile_phone_no, text)                                                       \
  F(Pager, text)                                                                 \
  F(Organizational_level_code, text)                                             \
  F(Exclude_from_segment, boolean)                                               \
  F(Date_filter, date_only)                                                      \
  F(Next_task_date, date_only)                                                   \
  F(Last_date_attempted, date_only)                                              \
  F(Date_of_last_interaction, date_only)                                         \
  F(No_of_job_responsibilities, integer)                                         \
  F(No_of_industry_groups, integer)                                              \
  F(No_of_business_relations, integer)                                           \
  F(No_of_mailing_groups, integer)                                               \
  F(External_id, text)                                                           \
  F(No_of_interactions, integer)                                                 \
  F(Cost_lcy, number)                                                            \
  F(Duration_min, number)                                                        \
  F(No_of_opportunities, integer)                                                \
  F(Estimated_value_lcy, number)                                                 \
  F(Calcd_current_value_lcy, number)                                             \
  F(Opportunity_entry_exists, boolean)                                           \
  F(Task_entry_exists, boolean)                                                  \
  F(Salesperson_filter, text)                                                    \
  F(Campaign_filter, text)                                                       \
  F(Contact_business_relation, text)                                             \
  F(Action_taken_filter, text)                                                   \
  F(Sales_cycle_filter, text)                                                    \
  F(Sales_cycle_stage_filter, integer)                                           \
  F(Probability_percent_filter, number)                                          \
  F(Completed_percent_filter, number)                                            \
  F(Estimated_value_filter, number)                                              \
  F(Calcd_current_value_filter, number)                                          \
  K(Chances_of_success_percent_filter, number, "chances_of_success_percent_fil") \
  F(Task_status_filter, text)                                                    \
  F(Task_closed_filter, boolean)                                                 \
  F(Priority_filter, text)                                                       \
  F(Team_filter, text)                                                           \
  F(Close_opportunity_filter, text)                                              \
  F(Correspondence_type, text)                                                   \
  F(Salutation_code, text)                                                       \
  F(Search_e_mail, text)                                                         \
  F(Last_time_modified, time_only)                                               \
  F(E_mail_2, text)                                                              \
  F(Job_responsibility_filter, text)                                             \
  F(Cust_subscription_contracts, integer)                                        \
  F(Subscription_headers, integer)                                               \
  F(Xrm_id, text)                                                                \
  F(Ava_address_is_validated, boolean)                                           \
  F(Ava_ava_tax_transaction, boolean)                                            \
  F(Ava_afc_transaction, boolean)                                                \
  F(Ava_afc_pcode, integer)                                                      \
  F(Ava_afc_fips_code, text)                                                     \
  F(Ava_tax_area_code, text)

namespace bc2pg {
// Expands the contact list inside namespace bc2pg. Every row except Ava_tax_area_code ends in a
// backslash, so a field added after that row needs a backslash put on Ava_tax_area_code, or the
// new line falls outside the macro. In a K row the field name and the quoted string are separate
// arguments, so editing one leaves the other unchanged. Fields with the same name can have
// different types in different tables: Comment is boolean here but text in cost_type. A row copied
// from another table therefore needs its type tag checked.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONTACT)
}  // namespace bc2pg
