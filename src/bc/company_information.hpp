// The company_information table (BC table 79): its record Company_information and its copier, staged in
// q.bc_company_information. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list expanded by the declare and define macros, which supply their own TABLE, F and K.
// Most entries are F(name, type). The two K entries add a third argument: a string that is the
// field name lower-cased and cut to 30 characters. For example, the second K's name lower-cases to
// 32 characters, and its string keeps the first 30, ending in reco. The F entry just above the
// first K already lower-cases to exactly 30 characters, so it has no string. Picture is the only
// bytes field and Customs_permit_date the only date_only one. The three fields ending in date_time
// are tagged date_time.
#define BC2PG_TABLE_COMPANY_INFORMATION(TABLE, F, K)                             \
  TABLE(Company_information, company_information, 79, "company_information")     \
  F(Primary_key, text)                                                           \
  F(Name, text)                                                                  \
  F(Name_2, text)                                                                \
  F(Address, text)                                                               \
  F(Address_2, text)                                                             \
  F(City, text)                                                                  \
  F(Phone_no, text)                                                              \
  F(Phone_no_2, text)                                                            \
  F(Telex_no, text)                                                              \
  F(Fax_no, text)                                                                \
  F(Giro_no, text)                                                               \
  F(Bank_name, text)                                                             \
  F(Bank_branch_no, text)                                                        \
  F(Bank_account_no, text)                                                       \
  F(Payment_routing_no, text)                                                    \
  F(Customs_permit_no, text)                                                     \
  F(Customs_permit_date, date_only)                                              \
  F(Vat_registration_no, text)                                                   \
  F(Registration_no, text)                                                       \
  F(Telex_answer_back, text)                                                     \
  F(Ship_to_name, text)                                                          \
  F(Ship_to_name_2, text)                                                        \
  F(Ship_to_address, text)                                                       \
  F(Ship_to_address_2, text)                                                     \
  F(Ship_to_city, text)                                                          \
  F(Ship_to_contact, text)                                                       \
  F(Location_code, text)                                                         \
  F(Picture, bytes)                                                              \
  F(Post_code, text)                                                             \
  F(County, text)                                                                \
  F(Ship_to_post_code, text)                                                     \
  F(Ship_to_county, text)                                                        \
  F(E_mail, text)                                                                \
  F(Home_page, text)                                                             \
  F(Country_region_code, text)                                                   \
  F(Ship_to_country_region_code, text)                                           \
  F(Iban, text)                                                                  \
  F(Swift_code, text)                                                            \
  F(Industrial_classification, text)                                             \
  F(System_indicator, text)                                                      \
  F(Custom_system_indicator_text, text)                                          \
  F(System_indicator_style, text)                                                \
  F(Allow_blank_payment_info, boolean)                                           \
  F(Contact_person, text)                                                        \
  F(Ship_to_phone_no, text)                                                      \
  F(Gln, text)                                                                   \
  F(Eori_number, text)                                                           \
  F(Use_gln_in_electronic_document, boolean)                                     \
  F(Picture_last_mod_date_time, date_time)                                       \
  F(Last_modified_date_time, date_time)                                          \
  F(Created_date_time, date_time)                                                \
  F(Demo_company, boolean)                                                       \
  F(Alternative_language_code, text)                                             \
  F(Brand_color_value, text)                                                     \
  F(Brand_color_code, text)                                                      \
  F(Responsibility_center, text)                                                 \
  F(Check_avail_period_calc, text)                                               \
  F(Check_avail_time_bucket, text)                                               \
  F(Base_calendar_code, text)                                                    \
  F(Cal_convergence_time_frame, text)                                            \
  F(Ship_to_ups_zone, text)                                                      \
  F(Ups_shipper_id, text)                                                        \
  F(Tax_area_code, text)                                                         \
  F(Tax_exemption_no, text)                                                      \
  F(Federal_id_no, text)                                                         \
  F(Qst_registration_no, text)                                                   \
  F(Ein_number, text)                                                            \
  F(Irs_contact_no, text)                                                        \
  F(Provincial_tax_area_code, text)                                              \
  F(Software_identification_code, text)                                          \
  F(Rfc_no, text)                                                                \
  F(Curp_no, text)                                                               \
  F(State_inscription, text)                                                     \
  F(Tax_scheme, text)                                                            \
  F(Rfc_number, text)                                                            \
  F(Sat_tax_regime_classification, text)                                         \
  F(Sat_postal_code, text)                                                       \
  F(Sct_permission_type, text)                                                   \
  F(Sct_permission_number, text)                                                 \
  F(Wipfli_state_taxpayer_identifi, text)                                        \
  K(Wipfli_wibsstate_taxpayer_id_no, text, "wipfli_wibsstate_taxpayer_id_n")     \
  F(Ava_address_is_validated, boolean)                                           \
  F(Ava_ava_tax_transaction, boolean)                                            \
  F(Ava_afc_transaction, boolean)                                                \
  K(Ava_is_seller_importer_of_record, boolean, "ava_is_seller_importer_of_reco") \
  F(Ava_afc_pcode, integer)                                                      \
  F(Ava_afc_fips_code, text)

namespace bc2pg {
// BC2PG_TABLE_COMPANY_INFORMATION is passed without parentheses, so it reaches BC2PG_DECLARE_TABLE
// unexpanded, and that macro calls it with its own TABLE, F and K. Every entry must stay on a
// backslash-continued line of the #define. A dropped backslash ends the list early and leaves the
// remaining entries as stray tokens in the header. Any edit to the list reaches both this
// declaration and the definition in company_information.cpp, since both expand the same macro.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_COMPANY_INFORMATION)
}  // namespace bc2pg
