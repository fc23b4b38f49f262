// The workflow_user_group_member table (BC table 1541): its record Workflow_user_group_member and its copier,
// staged in q.bc_workflow_user_group_member. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WORKFLOW_USER_GROUP_MEMBER(TABLE, F, K)                                         \
  TABLE(Workflow_user_group_member, workflow_user_group_member, 1541, "workflow_user_group_member") \
  F(Workflow_user_group_code, text)                                                                 \
  F(User_name, text)                                                                                \
  F(Sequence_no, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORKFLOW_USER_GROUP_MEMBER)
}  // namespace bc2pg
