/*
 * Builds the team_member_cue record and copier that its header declares.
 */
#include "bc/team_member_cue.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_TEAM_MEMBER_CUE)
}  // namespace bc2pg
