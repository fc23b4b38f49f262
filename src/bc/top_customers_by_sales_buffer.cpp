/*
 * Expands the top_customers_by_sales_buffer row list into its table definitions.
 */
#include "bc/top_customers_by_sales_buffer.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TOP_CUSTOMERS_BY_SALES_BUFFER)
}  // namespace bc2pg
