/*
 * Hands the bank_account_statement field list to BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/bank_account_statement.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BANK_ACCOUNT_STATEMENT)
}  // namespace bc2pg
