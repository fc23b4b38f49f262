/*
 * Supplies the qox_valid_dim_combination list to BC2PG_DEFINE_TABLE, mirroring the header's
 * declaration.
 */
#include "bc/qox_valid_dim_combination.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_QOX_VALID_DIM_COMBINATION)
}  // namespace bc2pg
