/*
 * Expands the bss_imemictrade_eliminate_rpt list from its header into definitions inside bc2pg.
 */
#include "bc/bss_imemictrade_eliminate_rpt.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSS_IMEMICTRADE_ELIMINATE_RPT)
}  // namespace bc2pg
