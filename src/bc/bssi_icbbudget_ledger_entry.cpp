/*
 * Expands the bssi_icbbudget_ledger_entry list from its header into definitions inside bc2pg.
 */
#include "bc/bssi_icbbudget_ledger_entry.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_ICBBUDGET_LEDGER_ENTRY)
}  // namespace bc2pg
