// The custom_address_format table (BC table 725): its record Custom_address_format and its copier, staged in
// q.bc_custom_address_format. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CUSTOM_ADDRESS_FORMAT(TABLE, F, K)                              \
  TABLE(Custom_address_format, custom_address_format, 725, "custom_address_format") \
  F(Country_region_code, text)                                                      \
  F(Line_position, text)                                                            \
  F(Line_format, text)                                                              \
  F(Line_no, integer)                                                               \
  F(Field_id, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CUSTOM_ADDRESS_FORMAT)
}  // namespace bc2pg
