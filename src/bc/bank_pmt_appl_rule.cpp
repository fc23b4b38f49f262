/*
 * Hands the bank_pmt_appl_rule field list to BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/bank_pmt_appl_rule.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BANK_PMT_APPL_RULE)
}  // namespace bc2pg
