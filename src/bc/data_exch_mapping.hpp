// The data_exch_mapping table (BC table 1224): its record Data_exch_mapping and its copier, staged in
// q.bc_data_exch_mapping. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DATA_EXCH_MAPPING(TABLE, F, K)                       \
  TABLE(Data_exch_mapping, data_exch_mapping, 1224, "data_exch_mapping") \
  F(Data_exch_def_code, Text)                                            \
  F(Table_id, Integer)                                                   \
  F(Name, Text)                                                          \
  F(Mapping_codeunit, Integer)                                           \
  F(Data_exch_no_field_id, Integer)                                      \
  F(Data_exch_line_field_id, Integer)                                    \
  F(Data_exch_line_def_code, Text)                                       \
  F(Pre_mapping_codeunit, Integer)                                       \
  F(Post_mapping_codeunit, Integer)                                      \
  F(Use_as_intermediate_table, Boolean)                                  \
  F(Key_index, Integer)                                                  \
  K(Key, Text, "key_1")

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DATA_EXCH_MAPPING)
}  // namespace bc2pg
