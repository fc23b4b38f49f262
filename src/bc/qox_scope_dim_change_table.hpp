// The qox_scope_dim_change_table table (BC table 54111): its record Qox_scope_dim_change_table and its
// copier, staged in q.bc_qox_scope_dim_change_table. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_QOX_SCOPE_DIM_CHANGE_TABLE(TABLE, F, K)                                          \
  TABLE(Qox_scope_dim_change_table, qox_scope_dim_change_table, 54111, "qox_scope_dim_change_table") \
  F(Scope_dim_change_no, Integer)                                                                    \
  F(Config_dim_change_table_no, Integer)                                                             \
  F(Change_table_display, Text)                                                                      \
  F(Table_filter_expression, Bytes)                                                                  \
  F(Table_filter_display, Text)                                                                      \
  F(Filter_related_table_id, Integer)                                                                \
  F(Filter_related_table_display, Text)                                                              \
  F(Filter_related_column_id, Integer)                                                               \
  F(Filter_related_column_display, Text)                                                             \
  F(Language_id, Integer)                                                                            \
  F(Utf16_encoding, Boolean)                                                                         \
  F(Pk_fields_display, Text)                                                                         \
  F(Num_pk_fields, Integer)                                                                          \
  F(Pk_pattern, Text)                                                                                \
  F(Document_no_field_display, Text)                                                                 \
  F(Posting_date_field_display, Text)                                                                \
  F(Dimension_set_id_field_display, Text)                                                            \
  F(Dimension_set_id_field_id, Integer)                                                              \
  F(Dim_1_field_display, Text)                                                                       \
  F(Dim_2_field_display, Text)                                                                       \
  F(Dim_3_field_display, Text)                                                                       \
  F(Dim_4_field_display, Text)                                                                       \
  F(Dim_5_field_display, Text)                                                                       \
  F(Dim_6_field_display, Text)                                                                       \
  F(Dim_7_field_display, Text)                                                                       \
  F(Dim_8_field_display, Text)                                                                       \
  F(Created_by, Text)                                                                                \
  F(Modified_by, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_SCOPE_DIM_CHANGE_TABLE)
}  // namespace bc2pg
