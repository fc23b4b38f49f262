/*
 * Expands the sales invoice line field list through BC2PG_DEFINE_TABLE, matching its header's
 * declaration.
 */
#include "bc/sales_invoice_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SALES_INVOICE_LINE)
}  // namespace bc2pg
