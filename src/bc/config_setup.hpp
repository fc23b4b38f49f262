// The config_setup table (BC table 8627): its record Config_setup and its copier, staged in
// q.bc_config_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list in X-macro form: the caller passes TABLE, F and K, and this macro calls TABLE once
// with four arguments, then F once per field with a name and a type tag. The rows expand in the
// order written, so every expansion sees the fields in this order. No row uses K. The type follows
// each row, not the name: Picture and Package_file are bytes, Customs_permit_date is date_only,
// Language_id is integer, and every other field is text. Each row except the last ends in a
// backslash, so a row added at the end needs a backslash put on the row above it.
#define BC2PG_TABLE_CONFIG_SETUP(TABLE, F, K)             \
  TABLE(Config_setup, config_setup, 8627, "config_setup") \
  F(Primary_key, text)                                    \
  F(Name, text)                                           \
  F(Name_2, text)                                         \
  F(Address, text)                                        \
  F(Address_2, text)                                      \
  F(City, text)                                           \
  F(Phone_no, text)                                       \
  F(Phone_no_2, text)                                     \
  F(Telex_no, text)                                       \
  F(Fax_no, text)                                         \
  F(Giro_no, text)                                        \
  F(Bank_name, text)                                      \
  F(Bank_branch_no, text)                                 \
  F(Bank_account_no, text)                                \
  F(Payment_routing_no, text)                             \
  F(Customs_permit_no, text)                              \
  F(Customs_permit_date, date_only)                       \
  F(Vat_registration_no, text)                            \
  F(Registration_no, text)                                \
  F(Telex_answer_back, text)                              \
  F(Ship_to_name, text)                                   \
  F(Ship_to_name_2, text)                                 \
  F(Ship_to_address, text)                                \
  F(Ship_to_address_2, text)                              \
  F(Ship_to_city, text)                                   \
  F(Ship_to_contact, text)                                \
  F(Location_code, text)                                  \
  F(Picture, bytes)                                       \
  F(Post_code, text)                                      \
  F(County, text)                                         \
  F(Ship_to_post_code, text)                              \
  F(Ship_to_county, text)                                 \
  F(E_mail, text)                                         \
  F(Home_page, text)                                      \
  F(Country_region_code, text)                            \
  F(Ship_to_country_region_code, text)                    \
  F(Iban, text)                                           \
  F(Swift_code, text)                                     \
  F(Industrial_classification, text)                      \
  F(Logo_position_on_documents, text)                     \
  F(Responsibility_center, text)                          \
  F(Check_avail_period_calc, text)                        \
  F(Check_avail_time_bucket, text)                        \
  F(Base_calendar_code, text)                             \
  F(Cal_convergence_time_frame, text)                     \
  F(Package_file_name, text)                              \
  F(Package_code, text)                                   \
  F(Language_id, integer)                                 \
  F(Product_version, text)                                \
  F(Package_name, text)                                   \
  F(Your_profile_code, text)                              \
  F(Your_profile_app_id, text)                            \
  F(Your_profile_scope, text)                             \
  F(Package_file, bytes)                                  \
  F(Tax_area_code, text)

namespace bc2pg {
// Expands the list above inside namespace bc2pg, so whatever it declares lives there. This list
// macro is the only input, so renaming, retyping or reordering a row here changes every expansion
// of BC2PG_TABLE_CONFIG_SETUP. In the paired files shown elsewhere in this program, the same list
// also goes to BC2PG_DEFINE_TABLE.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CONFIG_SETUP)
}  // namespace bc2pg
