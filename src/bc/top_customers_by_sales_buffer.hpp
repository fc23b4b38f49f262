// The top_customers_by_sales_buffer table (BC table 1328): its record Top_customers_by_sales_buffer and its
// copier, staged in q.bc_top_customers_by_sales_buffer. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_TOP_CUSTOMERS_BY_SALES_BUFFER(TABLE, F, K)                                               \
  TABLE(Top_customers_by_sales_buffer, top_customers_by_sales_buffer, 1328, "top_customers_by_sales_buffer") \
  F(Ranking, integer)                                                                                        \
  F(Customer_name, text)                                                                                     \
  F(Sales_lcy, number)                                                                                       \
  F(Last_cust_ledger_entry_no, integer)                                                                      \
  F(Customer_no, text)                                                                                       \
  F(Date_time_updated, date_time)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_TOP_CUSTOMERS_BY_SALES_BUFFER)
}  // namespace bc2pg
