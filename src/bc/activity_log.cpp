/*
 * Runs the activity_log field list through BC2PG_DEFINE_TABLE in bc2pg.
 */
#include "bc/activity_log.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ACTIVITY_LOG)
}  // namespace bc2pg
