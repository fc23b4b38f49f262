/*
 * Hands the activities_cue field list to BC2PG_DEFINE_TABLE within bc2pg.
 */
#include "bc/activities_cue.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ACTIVITIES_CUE)
}  // namespace bc2pg
