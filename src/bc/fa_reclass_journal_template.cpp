/*
 * Expands the fa_reclass_journal_template table list into its bc2pg definitions.
 */
#include "bc/fa_reclass_journal_template.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_FA_RECLASS_JOURNAL_TEMPLATE)
}  // namespace bc2pg
