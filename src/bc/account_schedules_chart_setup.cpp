/*
 * Expands this table's field list through BC2PG_DEFINE_TABLE inside bc2pg.
 */
#include "bc/account_schedules_chart_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ACCOUNT_SCHEDULES_CHART_SETUP)
}  // namespace bc2pg
