// The data_exch_field_mapping_buf table (BC table 1265): its record Data_exch_field_mapping_buf and its
// copier, staged in q.bc_data_exch_field_mapping_buf. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 1265, expanded in the order written. Caption is the one K entry, carrying
// the extra quoted name "caption_1"; the code fields are spelled Data_exchange_def_code and
// Data_exchange_line_def_code, not the Data_exch_ spelling used in the other data_exch lists.
#define BC2PG_TABLE_DATA_EXCH_FIELD_MAPPING_BUF(TABLE, F, K)                                           \
  TABLE(Data_exch_field_mapping_buf, data_exch_field_mapping_buf, 1265, "data_exch_field_mapping_buf") \
  F(Data_exchange_def_code, text)                                                                      \
  F(Data_exchange_line_def_code, text)                                                                 \
  F(Table_id, integer)                                                                                 \
  F(Column_no, integer)                                                                                \
  F(Type, text)                                                                                        \
  F(Field_id, integer)                                                                                 \
  F(Default_value, text)                                                                               \
  F(Source, text)                                                                                      \
  K(Caption, text, "caption_1")                                                                        \
  F(Depth, integer)                                                                                    \
  F(Transformation_rule, text)

namespace bc2pg {
// Declares from the list; the K entry reaches the declaring macro through its own K parameter,
// unlike the F entries.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DATA_EXCH_FIELD_MAPPING_BUF)
}  // namespace bc2pg
