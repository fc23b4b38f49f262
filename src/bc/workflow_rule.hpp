// The workflow_rule table (BC table 1524): its record Workflow_rule and its copier, staged in
// q.bc_workflow_rule. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WORKFLOW_RULE(TABLE, F, K)               \
  TABLE(Workflow_rule, workflow_rule, 1524, "workflow_rule") \
  F(Id, integer)                                             \
  F(Table_id, integer)                                       \
  F(Field_no, integer)                                       \
  F(Operator, text)                                          \
  F(Workflow_code, text)                                     \
  F(Workflow_step_id, integer)                               \
  F(Field_caption, text)                                     \
  F(Workflow_step_instance_id, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORKFLOW_RULE)
}  // namespace bc2pg
