// The data_exch_mapping table (BC table 1224): its record Data_exch_mapping and its copier, staged in
// q.bc_data_exch_mapping. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 1224, expanded in the order written. Key comes last as the one K entry,
// with the extra quoted name "key_1", right after Key_index, which is a plain integer F.
#define BC2PG_TABLE_DATA_EXCH_MAPPING(TABLE, F, K)                       \
  TABLE(Data_exch_mapping, data_exch_mapping, 1224, "data_exch_mapping") \
  F(Data_exch_def_code, text)                                            \
  F(Table_id, integer)                                                   \
  F(Name, text)                                                          \
  F(Mapping_codeunit, integer)                                           \
  F(Data_exch_no_field_id, integer)                                      \
  F(Data_exch_line_field_id, integer)                                    \
  F(Data_exch_line_def_code, text)                                       \
  F(Pre_mapping_codeunit, integer)                                       \
  F(Post_mapping_codeunit, integer)                                      \
  F(Use_as_intermediate_table, boolean)                                  \
  F(Key_index, integer)                                                  \
  K(Key, text, "key_1")

namespace bc2pg {
// Declares from the list, binding the declaring macro's own TABLE, F and K to each entry in turn.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DATA_EXCH_MAPPING)
}  // namespace bc2pg
