// The qox_change_table_profile table (BC table 54104): its record Qox_change_table_profile and its copier,
// staged in q.bc_qox_change_table_profile. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for the change-table profile record, each F pairing a member with its column type.
// Several values come as an integer beside a text *_display twin: Field_value with
// Field_value_display, and Dimension_set_id_field_id with Dimension_set_id_field_display. The list
// keeps them as separate columns, so each must be added, removed or retyped on its own.
// Profiled_at and Obsoleted_at are the only date_time entries.
#define BC2PG_TABLE_QOX_CHANGE_TABLE_PROFILE(TABLE, F, K)                                      \
  TABLE(Qox_change_table_profile, qox_change_table_profile, 54104, "qox_change_table_profile") \
  F(No, integer)                                                                               \
  F(Scope_dim_change_no, integer)                                                              \
  F(Config_dim_change_table_no, integer)                                                       \
  F(Field_value, integer)                                                                      \
  F(Field_value_display, text)                                                                 \
  F(Num_occurances, integer)                                                                   \
  F(Profiled_at, date_time)                                                                    \
  F(Obsoleted_at, date_time)                                                                   \
  F(Table_id, integer)                                                                         \
  F(Change_table_display, text)                                                                \
  F(Dimension_set_id_field_id, integer)                                                        \
  F(Dimension_set_id_field_display, text)                                                      \
  F(Created_by, text)                                                                          \
  F(Modified_by, text)

namespace bc2pg {
// Passed by name so BC2PG_DECLARE_TABLE can expand the list with its own TABLE, F and K.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_CHANGE_TABLE_PROFILE)
}  // namespace bc2pg
