// The qox_config_dim_change_table table (BC table 54105): its record Qox_config_dim_change_table and its
// copier, staged in q.bc_qox_config_dim_change_table. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for the configured change table, each F giving a member and its column type: integer
// for ids and counts, text for the rest. Most columns come in id and display pairs. Document_no,
// Posting_date, Split_batch and Dimension_set_id each have an integer *_field_id followed by a
// text *_field_display, and Dim_1 through Dim_8 repeat that pair eight times. The primary key is
// split differently: Num_pk_fields and Pk_pattern come first, then three integer entries
// Pk_1_field_id to Pk_3_field_id, and a single text Pk_fields_display covers all of them rather
// than one display per key field.
#define BC2PG_TABLE_QOX_CONFIG_DIM_CHANGE_TABLE(TABLE, F, K)                                            \
  TABLE(Qox_config_dim_change_table, qox_config_dim_change_table, 54105, "qox_config_dim_change_table") \
  F(No, integer)                                                                                        \
  F(Config_dim_change_no, integer)                                                                      \
  F(Table_id, integer)                                                                                  \
  F(Table_display, text)                                                                                \
  F(Num_pk_fields, integer)                                                                             \
  F(Pk_pattern, text)                                                                                   \
  F(Pk_1_field_id, integer)                                                                             \
  F(Pk_2_field_id, integer)                                                                             \
  F(Pk_3_field_id, integer)                                                                             \
  F(Pk_fields_display, text)                                                                            \
  F(Document_no_field_id, integer)                                                                      \
  F(Document_no_field_display, text)                                                                    \
  F(Posting_date_field_id, integer)                                                                     \
  F(Posting_date_field_display, text)                                                                   \
  F(Split_batch_field_id, integer)                                                                      \
  F(Split_batch_field_display, text)                                                                    \
  F(Dimension_set_id_field_id, integer)                                                                 \
  F(Dimension_set_id_field_display, text)                                                               \
  F(Dim_1_field_id, integer)                                                                            \
  F(Dim_1_field_display, text)                                                                          \
  F(Dim_2_field_id, integer)                                                                            \
  F(Dim_2_field_display, text)                                                                          \
  F(Dim_3_field_id, integer)                                                                            \
  F(Dim_3_field_display, text)                                                                          \
  F(Dim_4_field_id, integer)                                                                            \
  F(Dim_4_field_display, text)                                                                          \
  F(Dim_5_field_id, integer)                                                                            \
  F(Dim_5_field_display, text)                                                                          \
  F(Dim_6_field_id, integer)                                                                            \
  F(Dim_6_field_display, text)                                                                          \
  F(Dim_7_field_id, integer)                                                                            \
  F(Dim_7_field_display, text)                                                                          \
  F(Dim_8_field_id, integer)                                                                            \
  F(Dim_8_field_display, text)                                                                          \
  F(Created_by, text)                                                                                   \
  F(Modified_by, text)

namespace bc2pg {
// Passed unexpanded, so BC2PG_DECLARE_TABLE supplies TABLE, F and K. The .cpp hands the same list
// to BC2PG_DEFINE_TABLE, so an added Dim_9 pair, for instance, would appear in both expansions.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_CONFIG_DIM_CHANGE_TABLE)
}  // namespace bc2pg
