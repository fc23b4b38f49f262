// The order_promising_setup table (BC table 99000875): its record Order_promising_setup and its copier,
// staged in q.bc_order_promising_setup. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_ORDER_PROMISING_SETUP(TABLE, F, K)                                   \
  TABLE(Order_promising_setup, order_promising_setup, 99000875, "order_promising_setup") \
  F(Primary_key, text)                                                                   \
  F(Offset_time, text)                                                                   \
  F(Order_promising_nos, text)                                                           \
  F(Order_promising_template, text)                                                      \
  F(Order_promising_worksheet, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_ORDER_PROMISING_SETUP)
}  // namespace bc2pg
