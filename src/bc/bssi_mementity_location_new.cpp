/*
 * Expands the bssi_mementity_location_new list from its header into definitions inside bc2pg.
 */
#include "bc/bssi_mementity_location_new.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_MEMENTITY_LOCATION_NEW)
}  // namespace bc2pg
