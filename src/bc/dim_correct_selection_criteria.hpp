// The dim_correct_selection_criteria table (BC table 2585): its record Dim_correct_selection_criteria and its
// copier, staged in q.bc_dim_correct_selection_criteria. Declared once here; copier/table.hpp builds the
// rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DIM_CORRECT_SELECTION_CRITERIA(TABLE, F, K)               \
  TABLE(Dim_correct_selection_criteria, dim_correct_selection_criteria, 2585, \
        "dim_correct_selection_criteria")                                     \
  F(Entry_no, integer)                                                        \
  F(Dimension_correction_entry_no, integer)                                   \
  F(Selection_filter, bytes)                                                  \
  F(Filter_type, text)                                                        \
  F(Dimension_set_ids, bytes)                                                 \
  F(Last_entry_no, integer)                                                   \
  F(Language_id, integer)                                                     \
  F(Utf16_encoding, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DIM_CORRECT_SELECTION_CRITERIA)
}  // namespace bc2pg
