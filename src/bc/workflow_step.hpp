// The workflow_step table (BC table 1502): its record Workflow_step and its copier, staged in
// q.bc_workflow_step. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WORKFLOW_STEP(TABLE, F, K)               \
  TABLE(Workflow_step, workflow_step, 1502, "workflow_step") \
  F(Id, Integer)                                             \
  F(Workflow_code, Text)                                     \
  F(Description, Text)                                       \
  F(Entry_point, Boolean)                                    \
  F(Previous_workflow_step_id, Integer)                      \
  F(Next_workflow_step_id, Integer)                          \
  F(Type, Text)                                              \
  F(Function_name, Text)                                     \
  F(Argument, Text)                                          \
  F(Sequence_no, Integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORKFLOW_STEP)
}  // namespace bc2pg
