/*
 * Passes the four integer invalidated_dim_correction fields to BC2PG_DEFINE_TABLE.
 */
#include "bc/invalidated_dim_correction.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_INVALIDATED_DIM_CORRECTION)
}  // namespace bc2pg
