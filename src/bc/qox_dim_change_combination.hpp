// The qox_dim_change_combination table (BC table 54113): its record Qox_dim_change_combination and its
// copier, staged in q.bc_qox_dim_change_combination. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for the dimension change combination record; every entry is text except No and the
// date_time Change_pattern_modified_at. Orig_dim_set_ids and New_dim_set_ids are text, unlike the
// integer Orig_dimension_set_id and New_dimension_set_id in other lists, so whatever they hold is
// carried as text. Changing them to integer would alter the column type in every expansion of this
// list.
#define BC2PG_TABLE_QOX_DIM_CHANGE_COMBINATION(TABLE, F, K)                                          \
  TABLE(Qox_dim_change_combination, qox_dim_change_combination, 54113, "qox_dim_change_combination") \
  F(No, integer)                                                                                     \
  F(Orig_dim_patterns, text)                                                                         \
  F(New_dim_values, text)                                                                            \
  F(Orig_dim_set_ids, text)                                                                          \
  F(New_dim_set_ids, text)                                                                           \
  F(Changed_dims, text)                                                                              \
  F(Note, text)                                                                                      \
  F(Dim_correction_description, text)                                                                \
  F(Change_pattern_modified_at, date_time)                                                           \
  F(Transfer_errors, text)                                                                           \
  F(Created_by, text)                                                                                \
  F(Modified_by, text)

namespace bc2pg {
// Given by name so the declaring macro can call the list with its own TABLE, F and K.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_DIM_CHANGE_COMBINATION)
}  // namespace bc2pg
