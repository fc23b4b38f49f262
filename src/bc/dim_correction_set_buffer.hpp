// The dim_correction_set_buffer table (BC table 2584): its record Dim_correction_set_buffer and its copier,
// staged in q.bc_dim_correction_set_buffer. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DIM_CORRECTION_SET_BUFFER(TABLE, F, K)                                       \
  TABLE(Dim_correction_set_buffer, dim_correction_set_buffer, 2584, "dim_correction_set_buffer") \
  F(Dimension_correction_entry_no, integer)                                                      \
  F(Dimension_set_id, integer)                                                                   \
  F(Target_set_id, integer)                                                                      \
  F(Multiple_target_set_id, boolean)                                                             \
  F(Ledger_entries, bytes)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DIM_CORRECTION_SET_BUFFER)
}  // namespace bc2pg
