// The invalidated_dim_correction table (BC table 2587): its record Invalidated_dim_correction and its copier,
// staged in q.bc_invalidated_dim_correction. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_INVALIDATED_DIM_CORRECTION(TABLE, F, K)                                         \
  TABLE(Invalidated_dim_correction, invalidated_dim_correction, 2587, "invalidated_dim_correction") \
  F(Node_id, integer)                                                                               \
  F(Parent_node_id, integer)                                                                        \
  F(Invalidated_entry_no, integer)                                                                  \
  F(Invalidated_by_entry_no, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_INVALIDATED_DIM_CORRECTION)
}  // namespace bc2pg
