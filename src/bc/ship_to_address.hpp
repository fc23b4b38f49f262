// The ship_to_address table (BC table 222): its record Ship_to_address and its copier, staged in
// q.bc_ship_to_address. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_SHIP_TO_ADDRESS(TABLE, F, K)                  \
  TABLE(Ship_to_address, ship_to_address, 222, "ship_to_address") \
  F(Customer_no, Text)                                            \
  F(Code, Text)                                                   \
  F(Name, Text)                                                   \
  F(Name_2, Text)                                                 \
  F(Address, Text)                                                \
  F(Address_2, Text)                                              \
  F(City, Text)                                                   \
  F(Contact, Text)                                                \
  F(Phone_no, Text)                                               \
  F(Telex_no, Text)                                               \
  F(Salesperson_code, Text)                                       \
  F(Shipment_method_code, Text)                                   \
  F(Shipping_agent_code, Text)                                    \
  F(Place_of_export, Text)                                        \
  F(Country_region_code, Text)                                    \
  F(Last_date_modified, Date_only)                                \
  F(Location_code, Text)                                          \
  F(Fax_no, Text)                                                 \
  F(Telex_answer_back, Text)                                      \
  F(Gln, Text)                                                    \
  F(Post_code, Text)                                              \
  F(County, Text)                                                 \
  F(E_mail, Text)                                                 \
  F(Home_page, Text)                                              \
  F(Tax_area_code, Text)                                          \
  F(Tax_liable, Boolean)                                          \
  F(Shipping_agent_service_code, Text)                            \
  F(Service_zone_code, Text)                                      \
  F(Ups_zone, Text)                                               \
  F(Sat_address_id, Integer)                                      \
  F(Vytlummileage, Text)                                          \
  F(Ava_latitude, Number)                                         \
  F(Ava_longitude, Number)                                        \
  F(Ava_address_is_validated, Boolean)                            \
  F(Ava_ava_tax_transaction, Boolean)                             \
  F(Ava_afc_transaction, Boolean)                                 \
  F(Ava_afc_lifeline, Boolean)                                    \
  F(Ava_afc_tax_type_id, Integer)                                 \
  F(Ava_afc_category_type_id, Text)                               \
  F(Ava_afc_exemption_domain, Text)                               \
  F(Ava_afc_exemption_scope_fed, Boolean)                         \
  F(Ava_afc_exemption_scope_state, Boolean)                       \
  F(Ava_afc_exemption_scope_county, Boolean)                      \
  F(Ava_afc_exemption_scope_local, Boolean)                       \
  F(Ava_afc_tax_type_desc, Text)                                  \
  F(Ava_afc_pcode, Integer)                                       \
  F(Ava_afc_fips_code, Text)                                      \
  F(Ava_afc_customer_type, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_SHIP_TO_ADDRESS)
}  // namespace bc2pg
