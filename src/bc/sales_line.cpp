#include "bc/sales_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SALES_LINE)
}  // namespace bc2pg
