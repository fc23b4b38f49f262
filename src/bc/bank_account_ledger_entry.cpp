/*
 * Hands the bank_account_ledger_entry field list to BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/bank_account_ledger_entry.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BANK_ACCOUNT_LEDGER_ENTRY)
}  // namespace bc2pg
