/*
 * Expands the bssi_memdefault_entity list from its header into definitions inside bc2pg.
 */
#include "bc/bssi_memdefault_entity.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_MEMDEFAULT_ENTITY)
}  // namespace bc2pg
