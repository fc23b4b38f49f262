// The data_exch_field_mapping table (BC table 1225): its record Data_exch_field_mapping and its copier,
// staged in q.bc_data_exch_field_mapping. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DATA_EXCH_FIELD_MAPPING(TABLE, F, K)                                   \
  TABLE(Data_exch_field_mapping, data_exch_field_mapping, 1225, "data_exch_field_mapping") \
  F(Data_exch_def_code, Text)                                                              \
  F(Table_id, Integer)                                                                     \
  F(Column_no, Integer)                                                                    \
  F(Field_id, Integer)                                                                     \
  F(Optional, Boolean)                                                                     \
  F(Use_default_value, Boolean)                                                            \
  F(Default_value, Text)                                                                   \
  F(Data_exch_line_def_code, Text)                                                         \
  F(Multiplier, Number)                                                                    \
  F(Target_table_id, Integer)                                                              \
  F(Target_field_id, Integer)                                                              \
  F(Target_table_caption, Text)                                                            \
  F(Target_table_field_caption, Text)                                                      \
  F(Transformation_rule, Text)                                                             \
  F(Overwrite_value, Boolean)                                                              \
  F(Priority, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DATA_EXCH_FIELD_MAPPING)
}  // namespace bc2pg
