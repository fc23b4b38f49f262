// The workflow_step table (BC table 1502): its record Workflow_step and its copier, staged in
// q.bc_workflow_step. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WORKFLOW_STEP(TABLE, F, K)               \
  TABLE(Workflow_step, workflow_step, 1502, "workflow_step") \
  F(Id, integer)                                             \
  F(Workflow_code, text)                                     \
  F(Description, text)                                       \
  F(Entry_point, boolean)                                    \
  F(Previous_workflow_step_id, integer)                      \
  F(Next_workflow_step_id, integer)                          \
  F(Type, text)                                              \
  F(Function_name, text)                                     \
  F(Argument, text)                                          \
  F(Sequence_no, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORKFLOW_STEP)
}  // namespace bc2pg
