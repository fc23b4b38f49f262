/*
 * Runs the accounting_period list through BC2PG_DEFINE_TABLE in namespace bc2pg.
 */
#include "bc/accounting_period.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ACCOUNTING_PERIOD)
}  // namespace bc2pg
