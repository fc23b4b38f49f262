// The custom_address_format_line table (BC table 726): its record Custom_address_format_line and its copier,
// staged in q.bc_custom_address_format_line. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_CUSTOM_ADDRESS_FORMAT_LINE(TABLE, F, K)                                        \
  TABLE(Custom_address_format_line, custom_address_format_line, 726, "custom_address_format_line") \
  F(Country_region_code, text)                                                                     \
  F(Field_position, text)                                                                          \
  K(Separator, text, "separator_1")                                                                \
  F(Field_id, integer)                                                                             \
  F(Field_name, text)                                                                              \
  F(Line_no, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_CUSTOM_ADDRESS_FORMAT_LINE)
}  // namespace bc2pg
