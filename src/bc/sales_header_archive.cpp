/*
 * Expands the sales_header_archive field-list macro into its table definitions in bc2pg.
 */
#include "bc/sales_header_archive.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SALES_HEADER_ARCHIVE)
}  // namespace bc2pg
