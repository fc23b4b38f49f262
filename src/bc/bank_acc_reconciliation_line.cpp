/*
 * Hands the bank_acc_reconciliation_line field list to BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/bank_acc_reconciliation_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BANK_ACC_RECONCILIATION_LINE)
}  // namespace bc2pg
