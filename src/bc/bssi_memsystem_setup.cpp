/*
 * Expands the bssi_memsystem_setup list from its header into definitions inside bc2pg.
 */
#include "bc/bssi_memsystem_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_MEMSYSTEM_SETUP)
}  // namespace bc2pg
