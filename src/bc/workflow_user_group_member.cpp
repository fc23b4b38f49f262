/*
 * Defines the workflow_user_group_member table's code from its header's field list.
 */
#include "bc/workflow_user_group_member.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_WORKFLOW_USER_GROUP_MEMBER)
}  // namespace bc2pg
