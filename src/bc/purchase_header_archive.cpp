/*
 * Expands the purchase_header_archive field list through BC2PG_DEFINE_TABLE in namespace bc2pg.
 */
#include "bc/purchase_header_archive.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PURCHASE_HEADER_ARCHIVE)
}  // namespace bc2pg
