/*
 * Expands the dimension_buffer field listing through BC2PG_DEFINE_TABLE in this translation unit.
 */
#include "bc/dimension_buffer.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DIMENSION_BUFFER)
}  // namespace bc2pg
