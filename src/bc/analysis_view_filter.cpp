/*
 * Expands the analysis_view_filter list through BC2PG_DEFINE_TABLE in bc2pg.
 */
#include "bc/analysis_view_filter.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ANALYSIS_VIEW_FILTER)
}  // namespace bc2pg
