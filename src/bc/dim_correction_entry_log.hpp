// The dim_correction_entry_log table (BC table 2583): its record Dim_correction_entry_log and its copier,
// staged in q.bc_dim_correction_entry_log. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DIM_CORRECTION_ENTRY_LOG(TABLE, F, K)                                     \
  TABLE(Dim_correction_entry_log, dim_correction_entry_log, 2583, "dim_correction_entry_log") \
  F(Dimension_correction_entry_no, integer)                                                   \
  F(Start_entry_no, integer)                                                                  \
  F(End_entry_no, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DIM_CORRECTION_ENTRY_LOG)
}  // namespace bc2pg
