// The ship_to_address table (BC table 222): its record Ship_to_address and its copier, staged in
// q.bc_ship_to_address. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Forty-eight fields, Customer_no through Ava_afc_customer_type, expanded in this order by
// whichever F the caller passes. Ava_latitude and Ava_longitude take number, and
// Last_date_modified is the only date_only field. Integer appears only on Sat_address_id,
// Ava_afc_tax_type_id and Ava_afc_pcode. Ava_afc_category_type_id is text although the
// neighbouring Ava_afc_tax_type_id is integer, so read each tag rather than inferring it from the
// name. The final F line has no trailing backslash, which is what ends the definition. A field
// appended after it needs that backslash added to Ava_afc_customer_type's line.
#define BC2PG_TABLE_SHIP_TO_ADDRESS(TABLE, F, K)                  \
  TABLE(Ship_to_address, ship_to_address, 222, "ship_to_address") \
  F(Customer_no, text)                                            \
  F(Code, text)                                                   \
  F(Name, text)                                                   \
  F(Name_2, text)                                                 \
  F(Address, text)                                                \
  F(Address_2, text)                                              \
  F(City, text)                                                   \
  F(Contact, text)                                                \
  F(Phone_no, text)                                               \
  F(Telex_no, text)                                               \
  F(Salesperson_code, text)                                       \
  F(Shipment_method_code, text)                                   \
  F(Shipping_agent_code, text)                                    \
  F(Place_of_export, text)                                        \
  F(Country_region_code, text)                                    \
  F(Last_date_modified, date_only)                                \
  F(Location_code, text)                                          \
  F(Fax_no, text)                                                 \
  F(Telex_answer_back, text)                                      \
  F(Gln, text)                                                    \
  F(Post_code, text)                                              \
  F(County, text)                                                 \
  F(E_mail, text)                                                 \
  F(Home_page, text)                                              \
  F(Tax_area_code, text)                                          \
  F(Tax_liable, boolean)                                          \
  F(Shipping_agent_service_code, text)                            \
  F(Service_zone_code, text)                                      \
  F(Ups_zone, text)                                               \
  F(Sat_address_id, integer)                                      \
  F(Vytlummileage, text)                                          \
  F(Ava_latitude, number)                                         \
  F(Ava_longitude, number)                                        \
  F(Ava_address_is_validated, boolean)                            \
  F(Ava_ava_tax_transaction, boolean)                             \
  F(Ava_afc_transaction, boolean)                                 \
  F(Ava_afc_lifeline, boolean)                                    \
  F(Ava_afc_tax_type_id, integer)                                 \
  F(Ava_afc_category_type_id, text)                               \
  F(Ava_afc_exemption_domain, text)                               \
  F(Ava_afc_exemption_scope_fed, boolean)                         \
  F(Ava_afc_exemption_scope_state, boolean)                       \
  F(Ava_afc_exemption_scope_county, boolean)                      \
  F(Ava_afc_exemption_scope_local, boolean)                       \
  F(Ava_afc_tax_type_desc, text)                                  \
  F(Ava_afc_pcode, integer)                                       \
  F(Ava_afc_fips_code, text)                                      \
  F(Ava_afc_customer_type, text)

namespace bc2pg {
// The table macro's name goes in unexpanded, so BC2PG_DECLARE_TABLE can apply it to its own TABLE,
// F and K inside bc2pg. ship_to_address.cpp hands the same name to BC2PG_DEFINE_TABLE, so both
// read one field list.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SHIP_TO_ADDRESS)
}  // namespace bc2pg
