// The ava_address_country_region table (BC table 70004803): its record Ava_address_country_region and its
// copier, staged in q.bc_ava_address_country_region. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AVA_ADDRESS_COUNTRY_REGION(TABLE, F, K)                                             \
  TABLE(Ava_address_country_region, ava_address_country_region, 70004803, "ava_address_country_region") \
  F(Code, text)                                                                                         \
  F(Name, text)                                                                                         \
  F(Mapped_for_address_validation, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_ADDRESS_COUNTRY_REGION)
}  // namespace bc2pg
