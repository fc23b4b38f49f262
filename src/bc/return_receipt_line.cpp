/*
 * Expands the return_receipt_line field list into its table definitions in namespace bc2pg.
 */
#include "bc/return_receipt_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_RETURN_RECEIPT_LINE)
}  // namespace bc2pg
