// The ava_state table (BC table 70004814): its record Ava_state and its copier, staged in
// q.bc_ava_state. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_AVA_STATE(TABLE, F, K)           \
  TABLE(Ava_state, ava_state, 70004814, "ava_state") \
  F(County, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_AVA_STATE)
}  // namespace bc2pg
