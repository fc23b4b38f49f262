/*
 * Expands the fa_journal_setup table list into its bc2pg definitions.
 */
#include "bc/fa_journal_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FA_JOURNAL_SETUP)
}  // namespace bc2pg
