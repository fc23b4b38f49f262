// The company_information table (BC table 79): its record Company_information and its copier, staged in
// q.bc_company_information. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_COMPANY_INFORMATION(TABLE, F, K)                             \
  TABLE(Company_information, company_information, 79, "company_information")     \
  F(Primary_key, Text)                                                           \
  F(Name, Text)                                                                  \
  F(Name_2, Text)                                                                \
  F(Address, Text)                                                               \
  F(Address_2, Text)                                                             \
  F(City, Text)                                                                  \
  F(Phone_no, Text)                                                              \
  F(Phone_no_2, Text)                                                            \
  F(Telex_no, Text)                                                              \
  F(Fax_no, Text)                                                                \
  F(Giro_no, Text)                                                               \
  F(Bank_name, Text)                                                             \
  F(Bank_branch_no, Text)                                                        \
  F(Bank_account_no, Text)                                                       \
  F(Payment_routing_no, Text)                                                    \
  F(Customs_permit_no, Text)                                                     \
  F(Customs_permit_date, Date_only)                                              \
  F(Vat_registration_no, Text)                                                   \
  F(Registration_no, Text)                                                       \
  F(Telex_answer_back, Text)                                                     \
  F(Ship_to_name, Text)                                                          \
  F(Ship_to_name_2, Text)                                                        \
  F(Ship_to_address, Text)                                                       \
  F(Ship_to_address_2, Text)                                                     \
  F(Ship_to_city, Text)                                                          \
  F(Ship_to_contact, Text)                                                       \
  F(Location_code, Text)                                                         \
  F(Picture, Bytes)                                                              \
  F(Post_code, Text)                                                             \
  F(County, Text)                                                                \
  F(Ship_to_post_code, Text)                                                     \
  F(Ship_to_county, Text)                                                        \
  F(E_mail, Text)                                                                \
  F(Home_page, Text)                                                             \
  F(Country_region_code, Text)                                                   \
  F(Ship_to_country_region_code, Text)                                           \
  F(Iban, Text)                                                                  \
  F(Swift_code, Text)                                                            \
  F(Industrial_classification, Text)                                             \
  F(System_indicator, Text)                                                      \
  F(Custom_system_indicator_text, Text)                                          \
  F(System_indicator_style, Text)                                                \
  F(Allow_blank_payment_info, Boolean)                                           \
  F(Contact_person, Text)                                                        \
  F(Ship_to_phone_no, Text)                                                      \
  F(Gln, Text)                                                                   \
  F(Eori_number, Text)                                                           \
  F(Use_gln_in_electronic_document, Boolean)                                     \
  F(Picture_last_mod_date_time, Date_time)                                       \
  F(Last_modified_date_time, Date_time)                                          \
  F(Created_date_time, Date_time)                                                \
  F(Demo_company, Boolean)                                                       \
  F(Alternative_language_code, Text)                                             \
  F(Brand_color_value, Text)                                                     \
  F(Brand_color_code, Text)                                                      \
  F(Responsibility_center, Text)                                                 \
  F(Check_avail_period_calc, Text)                                               \
  F(Check_avail_time_bucket, Text)                                               \
  F(Base_calendar_code, Text)                                                    \
  F(Cal_convergence_time_frame, Text)                                            \
  F(Ship_to_ups_zone, Text)                                                      \
  F(Ups_shipper_id, Text)                                                        \
  F(Tax_area_code, Text)                                                         \
  F(Tax_exemption_no, Text)                                                      \
  F(Federal_id_no, Text)                                                         \
  F(Qst_registration_no, Text)                                                   \
  F(Ein_number, Text)                                                            \
  F(Irs_contact_no, Text)                                                        \
  F(Provincial_tax_area_code, Text)                                              \
  F(Software_identification_code, Text)                                          \
  F(Rfc_no, Text)                                                                \
  F(Curp_no, Text)                                                               \
  F(State_inscription, Text)                                                     \
  F(Tax_scheme, Text)                                                            \
  F(Rfc_number, Text)                                                            \
  F(Sat_tax_regime_classification, Text)                                         \
  F(Sat_postal_code, Text)                                                       \
  F(Sct_permission_type, Text)                                                   \
  F(Sct_permission_number, Text)                                                 \
  F(Wipfli_state_taxpayer_identifi, Text)                                        \
  K(Wipfli_wibsstate_taxpayer_id_no, Text, "wipfli_wibsstate_taxpayer_id_n")     \
  F(Ava_address_is_validated, Boolean)                                           \
  F(Ava_ava_tax_transaction, Boolean)                                            \
  F(Ava_afc_transaction, Boolean)                                                \
  K(Ava_is_seller_importer_of_record, Boolean, "ava_is_seller_importer_of_reco") \
  F(Ava_afc_pcode, Integer)                                                      \
  F(Ava_afc_fips_code, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_COMPANY_INFORMATION)
}  // namespace bc2pg
