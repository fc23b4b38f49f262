// The data_exch_field_grouping table (BC table 1238): its record Data_exch_field_grouping and its copier,
// staged in q.bc_data_exch_field_grouping. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DATA_EXCH_FIELD_GROUPING(TABLE, F, K)                                     \
  TABLE(Data_exch_field_grouping, data_exch_field_grouping, 1238, "data_exch_field_grouping") \
  F(Data_exch_def_code, text)                                                                 \
  F(Table_id, integer)                                                                        \
  F(Data_exch_line_def_code, text)                                                            \
  F(Field_id, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DATA_EXCH_FIELD_GROUPING)
}  // namespace bc2pg
