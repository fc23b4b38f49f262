/*
 * Expands the column_layout field list through BC2PG_DEFINE_TABLE, inside bc2pg.
 */
#include "bc/column_layout.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_COLUMN_LAYOUT)
}  // namespace bc2pg
