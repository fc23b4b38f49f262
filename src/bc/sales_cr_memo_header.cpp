/*
 * Expands the sales_cr_memo_header field-list macro into its table definitions in bc2pg.
 */
#include "bc/sales_cr_memo_header.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SALES_CR_MEMO_HEADER)
}  // namespace bc2pg
