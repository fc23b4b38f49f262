/*
 * Defines the last_used_chart table by expanding its list with BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/last_used_chart.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_LAST_USED_CHART)
}  // namespace bc2pg
