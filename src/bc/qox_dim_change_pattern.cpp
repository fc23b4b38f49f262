/*
 * Gives BC2PG_DEFINE_TABLE the qox_dim_change_pattern list its header passes to DECLARE.
 */
#include "bc/qox_dim_change_pattern.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_QOX_DIM_CHANGE_PATTERN)
}  // namespace bc2pg
