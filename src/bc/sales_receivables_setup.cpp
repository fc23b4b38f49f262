/*
 * Expands the sales receivables setup field list through BC2PG_DEFINE_TABLE, matching the
 * declaration in its header.
 */
#include "bc/sales_receivables_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_SALES_RECEIVABLES_SETUP)
}  // namespace bc2pg
