// The workflow table (BC table 1501): its record Workflow and its copier, staged in
// q.bc_workflow. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WORKFLOW(TABLE, F, K)     \
  TABLE(Workflow, workflow, 1501, "workflow") \
  F(Code, text)                               \
  F(Description, text)                        \
  K(Enabled, boolean, "enabled_1")            \
  F(Template, boolean)                        \
  F(Category, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORKFLOW)
}  // namespace bc2pg
