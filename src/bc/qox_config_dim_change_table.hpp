// The qox_config_dim_change_table table (BC table 54105): its record Qox_config_dim_change_table and its
// copier, staged in q.bc_qox_config_dim_change_table. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_QOX_CONFIG_DIM_CHANGE_TABLE(TABLE, F, K)                                            \
  TABLE(Qox_config_dim_change_table, qox_config_dim_change_table, 54105, "qox_config_dim_change_table") \
  F(No, Integer)                                                                                        \
  F(Config_dim_change_no, Integer)                                                                      \
  F(Table_id, Integer)                                                                                  \
  F(Table_display, Text)                                                                                \
  F(Num_pk_fields, Integer)                                                                             \
  F(Pk_pattern, Text)                                                                                   \
  F(Pk_1_field_id, Integer)                                                                             \
  F(Pk_2_field_id, Integer)                                                                             \
  F(Pk_3_field_id, Integer)                                                                             \
  F(Pk_fields_display, Text)                                                                            \
  F(Document_no_field_id, Integer)                                                                      \
  F(Document_no_field_display, Text)                                                                    \
  F(Posting_date_field_id, Integer)                                                                     \
  F(Posting_date_field_display, Text)                                                                   \
  F(Split_batch_field_id, Integer)                                                                      \
  F(Split_batch_field_display, Text)                                                                    \
  F(Dimension_set_id_field_id, Integer)                                                                 \
  F(Dimension_set_id_field_display, Text)                                                               \
  F(Dim_1_field_id, Integer)                                                                            \
  F(Dim_1_field_display, Text)                                                                          \
  F(Dim_2_field_id, Integer)                                                                            \
  F(Dim_2_field_display, Text)                                                                          \
  F(Dim_3_field_id, Integer)                                                                            \
  F(Dim_3_field_display, Text)                                                                          \
  F(Dim_4_field_id, Integer)                                                                            \
  F(Dim_4_field_display, Text)                                                                          \
  F(Dim_5_field_id, Integer)                                                                            \
  F(Dim_5_field_display, Text)                                                                          \
  F(Dim_6_field_id, Integer)                                                                            \
  F(Dim_6_field_display, Text)                                                                          \
  F(Dim_7_field_id, Integer)                                                                            \
  F(Dim_7_field_display, Text)                                                                          \
  F(Dim_8_field_id, Integer)                                                                            \
  F(Dim_8_field_display, Text)                                                                          \
  F(Created_by, Text)                                                                                   \
  F(Modified_by, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_QOX_CONFIG_DIM_CHANGE_TABLE)
}  // namespace bc2pg
