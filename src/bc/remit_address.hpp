// The remit_address table (BC table 2224): its record Remit_address and its copier, staged in
// q.bc_remit_address. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The field list for remit_address (table 2224) has sixteen entries expanded in the order written,
// and the fifteen F entries are all text. The one K entry passes a third argument, the string
// "default", alongside the member name Default_1 with type boolean. Since default is a reserved
// word in C++, it could not serve as an identifier, and the quoted string keeps that plain
// spelling.
#define BC2PG_TABLE_REMIT_ADDRESS(TABLE, F, K)               \
  TABLE(Remit_address, remit_address, 2224, "remit_address") \
  F(Code, text)                                              \
  F(Vendor_no, text)                                         \
  F(Name, text)                                              \
  F(Name_2, text)                                            \
  F(Address, text)                                           \
  F(Address_2, text)                                         \
  F(City, text)                                              \
  F(Contact, text)                                           \
  F(Phone_no, text)                                          \
  K(Default_1, boolean, "default")                           \
  F(Country_region_code, text)                               \
  F(Fax_no, text)                                            \
  F(Post_code, text)                                         \
  F(County, text)                                            \
  F(E_mail, text)                                            \
  F(Home_page, text)

namespace bc2pg {
// Declares the remit_address record and copier in bc2pg from the list defined just above.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_REMIT_ADDRESS)
}  // namespace bc2pg
