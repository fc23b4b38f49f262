/*
 * Expands the bssi_mementity_bank_account list from its header into definitions inside bc2pg.
 */
#include "bc/bssi_mementity_bank_account.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_MEMENTITY_BANK_ACCOUNT)
}  // namespace bc2pg
