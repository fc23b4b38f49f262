/*
 * Expands return_receipt_header's header field list into its table definitions.
 */
#include "bc/return_receipt_header.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_RETURN_RECEIPT_HEADER)
}  // namespace bc2pg
