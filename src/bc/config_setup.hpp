// The config_setup table (BC table 8627): its record Config_setup and its copier, staged in
// q.bc_config_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CONFIG_SETUP(TABLE, F, K)             \
  TABLE(Config_setup, config_setup, 8627, "config_setup") \
  F(Primary_key, Text)                                    \
  F(Name, Text)                                           \
  F(Name_2, Text)                                         \
  F(Address, Text)                                        \
  F(Address_2, Text)                                      \
  F(City, Text)                                           \
  F(Phone_no, Text)                                       \
  F(Phone_no_2, Text)                                     \
  F(Telex_no, Text)                                       \
  F(Fax_no, Text)                                         \
  F(Giro_no, Text)                                        \
  F(Bank_name, Text)                                      \
  F(Bank_branch_no, Text)                                 \
  F(Bank_account_no, Text)                                \
  F(Payment_routing_no, Text)                             \
  F(Customs_permit_no, Text)                              \
  F(Customs_permit_date, Date_only)                       \
  F(Vat_registration_no, Text)                            \
  F(Registration_no, Text)                                \
  F(Telex_answer_back, Text)                              \
  F(Ship_to_name, Text)                                   \
  F(Ship_to_name_2, Text)                                 \
  F(Ship_to_address, Text)                                \
  F(Ship_to_address_2, Text)                              \
  F(Ship_to_city, Text)                                   \
  F(Ship_to_contact, Text)                                \
  F(Location_code, Text)                                  \
  F(Picture, Bytes)                                       \
  F(Post_code, Text)                                      \
  F(County, Text)                                         \
  F(Ship_to_post_code, Text)                              \
  F(Ship_to_county, Text)                                 \
  F(E_mail, Text)                                         \
  F(Home_page, Text)                                      \
  F(Country_region_code, Text)                            \
  F(Ship_to_country_region_code, Text)                    \
  F(Iban, Text)                                           \
  F(Swift_code, Text)                                     \
  F(Industrial_classification, Text)                      \
  F(Logo_position_on_documents, Text)                     \
  F(Responsibility_center, Text)                          \
  F(Check_avail_period_calc, Text)                        \
  F(Check_avail_time_bucket, Text)                        \
  F(Base_calendar_code, Text)                             \
  F(Cal_convergence_time_frame, Text)                     \
  F(Package_file_name, Text)                              \
  F(Package_code, Text)                                   \
  F(Language_id, Integer)                                 \
  F(Product_version, Text)                                \
  F(Package_name, Text)                                   \
  F(Your_profile_code, Text)                              \
  F(Your_profile_app_id, Text)                            \
  F(Your_profile_scope, Text)                             \
  F(Package_file, Bytes)                                  \
  F(Tax_area_code, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_SETUP)
}  // namespace bc2pg
