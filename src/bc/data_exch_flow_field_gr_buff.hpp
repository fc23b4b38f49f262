// The data_exch_flow_field_gr_buff table (BC table 1239): its record Data_exch_flow_field_gr_buff and its
// copier, staged in q.bc_data_exch_flow_field_gr_buff. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DATA_EXCH_FLOW_FIELD_GR_BUFF(TABLE, F, K)                                             \
  TABLE(Data_exch_flow_field_gr_buff, data_exch_flow_field_gr_buff, 1239, "data_exch_flow_field_gr_buff") \
  F(Record_id, text)                                                                                      \
  F(Field_id, integer)                                                                                    \
  F(Value, number)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DATA_EXCH_FLOW_FIELD_GR_BUFF)
}  // namespace bc2pg
