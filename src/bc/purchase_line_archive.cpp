/*
 * Expands the purchase_line_archive field list through BC2PG_DEFINE_TABLE in namespace bc2pg.
 */
#include "bc/purchase_line_archive.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PURCHASE_LINE_ARCHIVE)
}  // namespace bc2pg
