/*
 * Turns the over_receipt_code field list from its header into definitions.
 */
#include "bc/over_receipt_code.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_OVER_RECEIPT_CODE)
}  // namespace bc2pg
