/*
 * Expands the column_layout_name list once through BC2PG_DEFINE_TABLE in bc2pg.
 */
#include "bc/column_layout_name.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_COLUMN_LAYOUT_NAME)
}  // namespace bc2pg
