// The workflow_user_group table (BC table 1540): its record Workflow_user_group and its copier, staged in
// q.bc_workflow_user_group. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WORKFLOW_USER_GROUP(TABLE, F, K)                           \
  TABLE(Workflow_user_group, workflow_user_group, 1540, "workflow_user_group") \
  F(Code, text)                                                                \
  F(Description, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORKFLOW_USER_GROUP)
}  // namespace bc2pg
