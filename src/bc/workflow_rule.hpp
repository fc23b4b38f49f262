// The workflow_rule table (BC table 1524): its record Workflow_rule and its copier, staged in
// q.bc_workflow_rule. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WORKFLOW_RULE(TABLE, F, K)               \
  TABLE(Workflow_rule, workflow_rule, 1524, "workflow_rule") \
  F(Id, Integer)                                             \
  F(Table_id, Integer)                                       \
  F(Field_no, Integer)                                       \
  F(Operator, Text)                                          \
  F(Workflow_code, Text)                                     \
  F(Workflow_step_id, Integer)                               \
  F(Field_caption, Text)                                     \
  F(Workflow_step_instance_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORKFLOW_RULE)
}  // namespace bc2pg
