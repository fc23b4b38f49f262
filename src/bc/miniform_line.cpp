/*
 * Builds the miniform_line table's definitions from its header's field list.
 */
#include "bc/miniform_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_MINIFORM_LINE)
}  // namespace bc2pg
