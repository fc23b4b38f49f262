/*
 * Expands the approvals_activities_cue list through BC2PG_DEFINE_TABLE in bc2pg.
 */
#include "bc/approvals_activities_cue.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_APPROVALS_ACTIVITIES_CUE)
}  // namespace bc2pg
