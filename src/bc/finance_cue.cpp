/*
 * Expands the finance_cue table list into its bc2pg definitions.
 */
#include "bc/finance_cue.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FINANCE_CUE)
}  // namespace bc2pg
