/*
 * Expands the dimension_value field listing through BC2PG_DEFINE_TABLE in this translation unit.
 */
#include "bc/dimension_value.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DIMENSION_VALUE)
}  // namespace bc2pg
