/*
 * Expands the finance_charge_terms table list into its bc2pg definitions.
 */
#include "bc/finance_charge_terms.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FINANCE_CHARGE_TERMS)
}  // namespace bc2pg
