// The bssi_memtelemetry_state table (BC table 70210836): its record Bssi_memtelemetry_state and its copier,
// staged in q.bc_bssi_memtelemetry_state. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_BSSI_MEMTELEMETRY_STATE(TABLE, F, K)                                       \
  TABLE(Bssi_memtelemetry_state, bssi_memtelemetry_state, 70210836, "bssi_memtelemetry_state") \
  F(Bssi_primary_key, text)                                                                    \
  F(Last_login, date_time)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_BSSI_MEMTELEMETRY_STATE)
}  // namespace bc2pg
