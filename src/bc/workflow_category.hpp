// The workflow_category table (BC table 1508): its record Workflow_category and its copier, staged in
// q.bc_workflow_category. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WORKFLOW_CATEGORY(TABLE, F, K)                       \
  TABLE(Workflow_category, workflow_category, 1508, "workflow_category") \
  F(Code, text)                                                          \
  F(Description, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORKFLOW_CATEGORY)
}  // namespace bc2pg
