// The o365_brand_color table (BC table 2121): its record O365_brand_color and its copier, staged in
// q.bc_o365_brand_color. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_O365_BRAND_COLOR(TABLE, F, K)                     \
  TABLE(O365_brand_color, o365_brand_color, 2121, "o365_brand_color") \
  F(Code, text)                                                       \
  F(Name, text)                                                       \
  F(Color_value, text)                                                \
  F(Sample_picture, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_O365_BRAND_COLOR)
}  // namespace bc2pg
