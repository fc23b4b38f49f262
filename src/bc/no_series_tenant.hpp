// The no_series_tenant table (BC table 1263): its record No_series_tenant and its copier, staged in
// q.bc_no_series_tenant. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_NO_SERIES_TENANT(TABLE, F, K)                     \
  TABLE(No_series_tenant, no_series_tenant, 1263, "no_series_tenant") \
  F(Code, text)                                                       \
  F(Description, text)                                                \
  F(Last_used_number, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_NO_SERIES_TENANT)
}  // namespace bc2pg
