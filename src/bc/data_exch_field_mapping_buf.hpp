// The data_exch_field_mapping_buf table (BC table 1265): its record Data_exch_field_mapping_buf and its
// copier, staged in q.bc_data_exch_field_mapping_buf. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DATA_EXCH_FIELD_MAPPING_BUF(TABLE, F, K)                                           \
  TABLE(Data_exch_field_mapping_buf, data_exch_field_mapping_buf, 1265, "data_exch_field_mapping_buf") \
  F(Data_exchange_def_code, Text)                                                                      \
  F(Data_exchange_line_def_code, Text)                                                                 \
  F(Table_id, Integer)                                                                                 \
  F(Column_no, Integer)                                                                                \
  F(Type, Text)                                                                                        \
  F(Field_id, Integer)                                                                                 \
  F(Default_value, Text)                                                                               \
  F(Source, Text)                                                                                      \
  K(Caption, Text, "caption_1")                                                                        \
  F(Depth, Integer)                                                                                    \
  F(Transformation_rule, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DATA_EXCH_FIELD_MAPPING_BUF)
}  // namespace bc2pg
