// The post_code table (BC table 225): its record Post_code and its copier, staged in
// q.bc_post_code. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_POST_CODE(TABLE, F, K)      \
  TABLE(Post_code, post_code, 225, "post_code") \
  F(Code, text)                                 \
  F(City, text)                                 \
  F(Search_city, text)                          \
  F(Country_region_code, text)                  \
  F(County, text)                               \
  F(Time_zone, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_POST_CODE)
}  // namespace bc2pg
