// The no_series_relationship table (BC table 310): its record No_series_relationship and its copier, staged
// in q.bc_no_series_relationship. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_NO_SERIES_RELATIONSHIP(TABLE, F, K)                                \
  TABLE(No_series_relationship, no_series_relationship, 310, "no_series_relationship") \
  F(Code, text)                                                                        \
  F(Series_code, text)                                                                 \
  F(Description, text)                                                                 \
  F(Series_description, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NO_SERIES_RELATIONSHIP)
}  // namespace bc2pg
