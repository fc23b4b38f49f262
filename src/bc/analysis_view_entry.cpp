/*
 * Runs the analysis_view_entry list through BC2PG_DEFINE_TABLE in bc2pg.
 */
#include "bc/analysis_view_entry.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ANALYSIS_VIEW_ENTRY)
}  // namespace bc2pg
