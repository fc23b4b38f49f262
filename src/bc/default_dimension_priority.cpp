/*
 * Expands the default_dimension_priority field listing through BC2PG_DEFINE_TABLE in this
 * translation unit.
 */
#include "bc/default_dimension_priority.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DEFAULT_DIMENSION_PRIORITY)
}  // namespace bc2pg
