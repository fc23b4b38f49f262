/*
 * Expands the bssi_memelim_calculated_amount list from its header into definitions inside bc2pg.
 */
#include "bc/bssi_memelim_calculated_amount.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_MEMELIM_CALCULATED_AMOUNT)
}  // namespace bc2pg
