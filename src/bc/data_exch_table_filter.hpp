// The data_exch_table_filter table (BC table 1233): its record Data_exch_table_filter and its copier, staged
// in q.bc_data_exch_table_filter. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DATA_EXCH_TABLE_FILTER(TABLE, F, K)                                 \
  TABLE(Data_exch_table_filter, data_exch_table_filter, 1233, "data_exch_table_filter") \
  F(Data_exch_no, integer)                                                              \
  F(Table_id, integer)                                                                  \
  F(Table_filters, bytes)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DATA_EXCH_TABLE_FILTER)
}  // namespace bc2pg
