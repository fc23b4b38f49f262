/*
 * Expands the trial_balance_cache row list into its table definitions.
 */
#include "bc/trial_balance_cache.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TRIAL_BALANCE_CACHE)
}  // namespace bc2pg
