/*
 * Expands the acc_sched_chart_setup_line table list into its definitions here.
 */
#include "bc/acc_sched_chart_setup_line.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ACC_SCHED_CHART_SETUP_LINE)
}  // namespace bc2pg
