/*
 * Hands the bank_clearing_standard field list to BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/bank_clearing_standard.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BANK_CLEARING_STANDARD)
}  // namespace bc2pg
