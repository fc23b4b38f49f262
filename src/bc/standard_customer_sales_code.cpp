/*
 * Includes the header so BC2PG_DEFINE_TABLE can expand this table's field list.
 */
#include "bc/standard_customer_sales_code.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_STANDARD_CUSTOMER_SALES_CODE)
}  // namespace bc2pg
