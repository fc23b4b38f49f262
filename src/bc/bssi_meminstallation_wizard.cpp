/*
 * Expands the bssi_meminstallation_wizard list from its header into definitions inside bc2pg.
 */
#include "bc/bssi_meminstallation_wizard.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_MEMINSTALLATION_WIZARD)
}  // namespace bc2pg
