// The data_exchange_type table (BC table 1213): its record Data_exchange_type and its copier, staged in
// q.bc_data_exchange_type. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_DATA_EXCHANGE_TYPE(TABLE, F, K)                         \
  TABLE(Data_exchange_type, data_exchange_type, 1213, "data_exchange_type") \
  F(Code, text)                                                             \
  F(Description, text)                                                      \
  F(Data_exch_def_code, text)                                               \
  F(Entity_type, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_DATA_EXCHANGE_TYPE)
}  // namespace bc2pg
