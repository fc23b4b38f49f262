/*
 * Builds the miniform_header table's definitions from its header's field list.
 */
#include "bc/miniform_header.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_MINIFORM_HEADER)
}  // namespace bc2pg
