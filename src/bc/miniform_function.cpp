/*
 * Builds the miniform_function table's definitions from its header's field list.
 */
#include "bc/miniform_function.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_MINIFORM_FUNCTION)
}  // namespace bc2pg
