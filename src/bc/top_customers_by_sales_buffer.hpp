// The top_customers_by_sales_buffer table (BC table 1328): its record Top_customers_by_sales_buffer and its
// copier, staged in q.bc_top_customers_by_sales_buffer. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TOP_CUSTOMERS_BY_SALES_BUFFER(TABLE, F, K)                                               \
  TABLE(Top_customers_by_sales_buffer, top_customers_by_sales_buffer, 1328, "top_customers_by_sales_buffer") \
  F(Ranking, Integer)                                                                                        \
  F(Customer_name, Text)                                                                                     \
  F(Sales_lcy, Number)                                                                                       \
  F(Last_cust_ledger_entry_no, Integer)                                                                      \
  F(Customer_no, Text)                                                                                       \
  F(Date_time_updated, Date_time)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TOP_CUSTOMERS_BY_SALES_BUFFER)
}  // namespace bc2pg
