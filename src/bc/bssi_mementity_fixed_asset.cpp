/*
 * Expands the bssi_mementity_fixed_asset list from its header into definitions inside bc2pg.
 */
#include "bc/bssi_mementity_fixed_asset.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_MEMENTITY_FIXED_ASSET)
}  // namespace bc2pg
