// The ava_address_validated table (BC table 70004815): its record Ava_address_validated and its copier,
// staged in q.bc_ava_address_validated. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// The TABLE line is followed by fourteen F entries and no K entry, so no column here passes an
// explicit quoted name. Validated_on is date_only, Latitude and Longitude are number, and
// Region_id is integer; the other ten are text. The macro takes TABLE, F and K as parameters, so
// each expander decides what one entry turns into.
#define BC2PG_TABLE_AVA_ADDRESS_VALIDATED(TABLE, F, K)                                   \
  TABLE(Ava_address_validated, ava_address_validated, 70004815, "ava_address_validated") \
  F(Source, text)                                                                        \
  F(No, text)                                                                            \
  F(Ship_to_code, text)                                                                  \
  F(Name, text)                                                                          \
  F(Address, text)                                                                       \
  F(Address_2, text)                                                                     \
  F(City, text)                                                                          \
  F(County, text)                                                                        \
  F(Post_code, text)                                                                     \
  F(Country_code, text)                                                                  \
  F(Validated_on, date_only)                                                             \
  F(Latitude, number)                                                                    \
  F(Longitude, number)                                                                   \
  F(Region_id, integer)

namespace bc2pg {
// The .cpp passes the same list to BC2PG_DEFINE_TABLE, so an edit above reaches the declaration
// and the definition together.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_ADDRESS_VALIDATED)
}  // namespace bc2pg
