/*
 * Builds the miniform_function_group definitions from the field list in its header.
 */
#include "bc/miniform_function_group.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_MINIFORM_FUNCTION_GROUP)
}  // namespace bc2pg
