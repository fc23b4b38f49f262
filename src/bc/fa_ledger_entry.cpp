/*
 * Expands the fa_ledger_entry table list into its bc2pg definitions.
 */
#include "bc/fa_ledger_entry.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FA_LEDGER_ENTRY)
}  // namespace bc2pg
