/*
 * Expands the fa_journal_batch table list into its bc2pg definitions.
 */
#include "bc/fa_journal_batch.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FA_JOURNAL_BATCH)
}  // namespace bc2pg
