// The workflow_response table (BC table 1521): its record Workflow_response and its copier, staged in
// q.bc_workflow_response. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WORKFLOW_RESPONSE(TABLE, F, K)                       \
  TABLE(Workflow_response, workflow_response, 1521, "workflow_response") \
  F(Function_name, text)                                                 \
  F(Table_id, integer)                                                   \
  F(Description, text)                                                   \
  F(Response_option_group, text)                                         \
  F(Independent, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORKFLOW_RESPONSE)
}  // namespace bc2pg
