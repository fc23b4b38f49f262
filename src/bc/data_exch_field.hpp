// The data_exch_field table (BC table 1221): its record Data_exch_field and its copier, staged in
// q.bc_data_exch_field. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DATA_EXCH_FIELD(TABLE, F, K)                   \
  TABLE(Data_exch_field, data_exch_field, 1221, "data_exch_field") \
  F(Data_exch_no, integer)                                         \
  F(Line_no, integer)                                              \
  F(Column_no, integer)                                            \
  F(Value, text)                                                   \
  F(Node_id, text)                                                 \
  F(Data_exch_line_def_code, text)                                 \
  F(Parent_node_id, text)                                          \
  F(Data_exch_def_code, text)                                      \
  F(Value_blob, bytes)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DATA_EXCH_FIELD)
}  // namespace bc2pg
