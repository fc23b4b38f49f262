// The qox_change_table_profile table (BC table 54104): its record Qox_change_table_profile and its copier,
// staged in q.bc_qox_change_table_profile. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_QOX_CHANGE_TABLE_PROFILE(TABLE, F, K)                                      \
  TABLE(Qox_change_table_profile, qox_change_table_profile, 54104, "qox_change_table_profile") \
  F(No, Integer)                                                                               \
  F(Scope_dim_change_no, Integer)                                                              \
  F(Config_dim_change_table_no, Integer)                                                       \
  F(Field_value, Integer)                                                                      \
  F(Field_value_display, Text)                                                                 \
  F(Num_occurances, Integer)                                                                   \
  F(Profiled_at, Date_time)                                                                    \
  F(Obsoleted_at, Date_time)                                                                   \
  F(Table_id, Integer)                                                                         \
  F(Change_table_display, Text)                                                                \
  F(Dimension_set_id_field_id, Integer)                                                        \
  F(Dimension_set_id_field_display, Text)                                                      \
  F(Created_by, Text)                                                                          \
  F(Modified_by, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_CHANGE_TABLE_PROFILE)
}  // namespace bc2pg
