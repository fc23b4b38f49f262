/*
 * Expands BC2PG_TABLE_GENERAL_LEDGER_SETUP through BC2PG_DEFINE_TABLE inside namespace bc2pg.
 */
#include "bc/general_ledger_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_GENERAL_LEDGER_SETUP)
}  // namespace bc2pg
