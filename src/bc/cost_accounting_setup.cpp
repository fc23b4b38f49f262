/*
 * Expands the cost_accounting_setup field list from its header into its definitions.
 */
#include "bc/cost_accounting_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_COST_ACCOUNTING_SETUP)
}  // namespace bc2pg
