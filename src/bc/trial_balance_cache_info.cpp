/*
 * Expands the trial_balance_cache_info row list into its table definitions.
 */
#include "bc/trial_balance_cache_info.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TRIAL_BALANCE_CACHE_INFO)
}  // namespace bc2pg
