/*
 * Expands the default_dimension field listing through BC2PG_DEFINE_TABLE in this translation unit.
 */
#include "bc/default_dimension.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DEFAULT_DIMENSION)
}  // namespace bc2pg
