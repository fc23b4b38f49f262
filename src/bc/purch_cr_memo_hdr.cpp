/*
 * Defines the purch_cr_memo_hdr table from the field list its header declares.
 */
#include "bc/purch_cr_memo_hdr.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PURCH_CR_MEMO_HDR)
}  // namespace bc2pg
