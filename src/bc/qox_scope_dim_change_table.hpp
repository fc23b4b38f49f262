// The qox_scope_dim_change_table table (BC table 54111): its record Qox_scope_dim_change_table and its
// copier, staged in q.bc_qox_scope_dim_change_table. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for the scope change table record; like qox_dim_change_pattern it has no No entry and
// opens with Scope_dim_change_no and Config_dim_change_table_no. Table_filter_expression is the
// only bytes field in these lists, so it is typed bytes rather than text, with
// Table_filter_display as a separate text entry beside it. Utf16_encoding is a boolean and
// Language_id an integer, each kept as its own column. For dimensions only the eight
// Dim_N_field_display texts appear, while the dimension set id has both
// Dimension_set_id_field_display and Dimension_set_id_field_id, listed display first.
#define BC2PG_TABLE_QOX_SCOPE_DIM_CHANGE_TABLE(TABLE, F, K)                                          \
  TABLE(Qox_scope_dim_change_table, qox_scope_dim_change_table, 54111, "qox_scope_dim_change_table") \
  F(Scope_dim_change_no, integer)                                                                    \
  F(Config_dim_change_table_no, integer)                                                             \
  F(Change_table_display, text)                                                                      \
  F(Table_filter_expression, bytes)                                                                  \
  F(Table_filter_display, text)                                                                      \
  F(Filter_related_table_id, integer)                                                                \
  F(Filter_related_table_display, text)                                                              \
  F(Filter_related_column_id, integer)                                                               \
  F(Filter_related_column_display, text)                                                             \
  F(Language_id, integer)                                                                            \
  F(Utf16_encoding, boolean)                                                                         \
  F(Pk_fields_display, text)                                                                         \
  F(Num_pk_fields, integer)                                                                          \
  F(Pk_pattern, text)                                                                                \
  F(Document_no_field_display, text)                                                                 \
  F(Posting_date_field_display, text)                                                                \
  F(Dimension_set_id_field_display, text)                                                            \
  F(Dimension_set_id_field_id, integer)                                                              \
  F(Dim_1_field_display, text)                                                                       \
  F(Dim_2_field_display, text)                                                                       \
  F(Dim_3_field_display, text)                                                                       \
  F(Dim_4_field_display, text)                                                                       \
  F(Dim_5_field_display, text)                                                                       \
  F(Dim_6_field_display, text)                                                                       \
  F(Dim_7_field_display, text)                                                                       \
  F(Dim_8_field_display, text)                                                                       \
  F(Created_by, text)                                                                                \
  F(Modified_by, text)

namespace bc2pg {
// Passed by name, so the declaring macro calls the list with its own TABLE, F and K; reordering
// entries above changes the order every expansion sees.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_SCOPE_DIM_CHANGE_TABLE)
}  // namespace bc2pg
