/*
 * Passes the qox_transfer_dim_set field list to BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/qox_transfer_dim_set.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_QOX_TRANSFER_DIM_SET)
}  // namespace bc2pg
