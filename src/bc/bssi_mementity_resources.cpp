/*
 * Expands the bssi_mementity_resources list from its header into definitions inside bc2pg.
 */
#include "bc/bssi_mementity_resources.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_MEMENTITY_RESOURCES)
}  // namespace bc2pg
