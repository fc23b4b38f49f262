// The ava_address_validated table (BC table 70004815): its record Ava_address_validated and its copier,
// staged in q.bc_ava_address_validated. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AVA_ADDRESS_VALIDATED(TABLE, F, K)                                   \
  TABLE(Ava_address_validated, ava_address_validated, 70004815, "ava_address_validated") \
  F(Source, Text)                                                                        \
  F(No, Text)                                                                            \
  F(Ship_to_code, Text)                                                                  \
  F(Name, Text)                                                                          \
  F(Address, Text)                                                                       \
  F(Address_2, Text)                                                                     \
  F(City, Text)                                                                          \
  F(County, Text)                                                                        \
  F(Post_code, Text)                                                                     \
  F(Country_code, Text)                                                                  \
  F(Validated_on, Date_only)                                                             \
  F(Latitude, Number)                                                                    \
  F(Longitude, Number)                                                                   \
  F(Region_id, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_ADDRESS_VALIDATED)
}  // namespace bc2pg
