/*
 * Applies BC2PG_DEFINE_TABLE to the qox_dim_change_combination list, in the header's namespace.
 */
#include "bc/qox_dim_change_combination.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_QOX_DIM_CHANGE_COMBINATION)
}  // namespace bc2pg
