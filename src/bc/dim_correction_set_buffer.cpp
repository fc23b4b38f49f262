/*
 * Expands the dim_correction_set_buffer field listing through BC2PG_DEFINE_TABLE in this
 * translation unit.
 */
#include "bc/dim_correction_set_buffer.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DIM_CORRECTION_SET_BUFFER)
}  // namespace bc2pg
