// The remit_address table (BC table 2224): its record Remit_address and its copier, staged in
// q.bc_remit_address. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_REMIT_ADDRESS(TABLE, F, K)               \
  TABLE(Remit_address, remit_address, 2224, "remit_address") \
  F(Code, Text)                                              \
  F(Vendor_no, Text)                                         \
  F(Name, Text)                                              \
  F(Name_2, Text)                                            \
  F(Address, Text)                                           \
  F(Address_2, Text)                                         \
  F(City, Text)                                              \
  F(Contact, Text)                                           \
  F(Phone_no, Text)                                          \
  K(Default_1, Boolean, "default")                           \
  F(Country_region_code, Text)                               \
  F(Fax_no, Text)                                            \
  F(Post_code, Text)                                         \
  F(County, Text)                                            \
  F(E_mail, Text)                                            \
  F(Home_page, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_REMIT_ADDRESS)
}  // namespace bc2pg
