/*
 * Expands the fa_reclass_journal_line table list into its bc2pg definitions.
 */
#include "bc/fa_reclass_journal_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FA_RECLASS_JOURNAL_LINE)
}  // namespace bc2pg
