/*
 * Expands the purch_inv_header field list through BC2PG_DEFINE_TABLE inside namespace bc2pg.
 */
#include "bc/purch_inv_header.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PURCH_INV_HEADER)
}  // namespace bc2pg
