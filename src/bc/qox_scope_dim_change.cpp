/*
 * Expands BC2PG_DEFINE_TABLE over the qox_scope_dim_change list, inside namespace bc2pg.
 */
#include "bc/qox_scope_dim_change.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_QOX_SCOPE_DIM_CHANGE)
}  // namespace bc2pg
