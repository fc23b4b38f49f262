/*
 * Expands the sales_cr_memo_line field-list macro into its table definitions in bc2pg.
 */
#include "bc/sales_cr_memo_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SALES_CR_MEMO_LINE)
}  // namespace bc2pg
