/*
 * Builds the standard_sales_line record and copier that its header declares.
 */
#include "bc/standard_sales_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_STANDARD_SALES_LINE)
}  // namespace bc2pg
