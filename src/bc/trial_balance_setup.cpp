/*
 * Expands the trial_balance_setup row list into its table definitions.
 */
#include "bc/trial_balance_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TRIAL_BALANCE_SETUP)
}  // namespace bc2pg
