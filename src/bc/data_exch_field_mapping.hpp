// The data_exch_field_mapping table (BC table 1225): its record Data_exch_field_mapping and its copier,
// staged in q.bc_data_exch_field_mapping. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 1225, expanded in the order written. Multiplier is the only number field;
// Table_id, Column_no, Field_id, Target_table_id, Target_field_id and Priority are integers, and
// Optional, Use_default_value and Overwrite_value are boolean. Default_value and
// Transformation_rule stay text.
#define BC2PG_TABLE_DATA_EXCH_FIELD_MAPPING(TABLE, F, K)                                   \
  TABLE(Data_exch_field_mapping, data_exch_field_mapping, 1225, "data_exch_field_mapping") \
  F(Data_exch_def_code, text)                                                              \
  F(Table_id, integer)                                                                     \
  F(Column_no, integer)                                                                    \
  F(Field_id, integer)                                                                     \
  F(Optional, boolean)                                                                     \
  F(Use_default_value, boolean)                                                            \
  F(Default_value, text)                                                                   \
  F(Data_exch_line_def_code, text)                                                         \
  F(Multiplier, number)                                                                    \
  F(Target_table_id, integer)                                                              \
  F(Target_field_id, integer)                                                              \
  F(Target_table_caption, text)                                                            \
  F(Target_table_field_caption, text)                                                      \
  F(Transformation_rule, text)                                                             \
  F(Overwrite_value, boolean)                                                              \
  F(Priority, integer)

namespace bc2pg {
// Declares from the list; data_exch_field_mapping.cpp expands the same list with
// BC2PG_DEFINE_TABLE, so a field added here is picked up there without editing that file.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DATA_EXCH_FIELD_MAPPING)
}  // namespace bc2pg
