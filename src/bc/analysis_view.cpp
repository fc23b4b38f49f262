/*
 * Expands the analysis_view field list through BC2PG_DEFINE_TABLE in bc2pg.
 */
#include "bc/analysis_view.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ANALYSIS_VIEW)
}  // namespace bc2pg
