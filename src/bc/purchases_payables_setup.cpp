/*
 * Expands the purchases_payables_setup field list through BC2PG_DEFINE_TABLE in namespace bc2pg.
 */
#include "bc/purchases_payables_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PURCHASES_PAYABLES_SETUP)
}  // namespace bc2pg
