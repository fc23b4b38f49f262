// The retention_period table (BC table 3900): its record Retention_period and its copier, staged in
// q.bc_retention_period. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_RETENTION_PERIOD(TABLE, F, K)                     \
  TABLE(Retention_period, retention_period, 3900, "retention_period") \
  F(Code, text)                                                       \
  F(Description, text)                                                \
  F(Retention_period, text)                                           \
  F(Ret_period_calculation, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_RETENTION_PERIOD)
}  // namespace bc2pg
