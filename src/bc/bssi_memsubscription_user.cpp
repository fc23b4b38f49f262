/*
 * Expands the bssi_memsubscription_user list from its header into definitions inside bc2pg.
 */
#include "bc/bssi_memsubscription_user.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_MEMSUBSCRIPTION_USER)
}  // namespace bc2pg
