// The workflow_event table (BC table 1520): its record Workflow_event and its copier, staged in
// q.bc_workflow_event. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WORKFLOW_EVENT(TABLE, F, K)                 \
  TABLE(Workflow_event, workflow_event, 1520, "workflow_event") \
  F(Function_name, text)                                        \
  F(Table_id, integer)                                          \
  F(Description, text)                                          \
  F(Request_page_id, integer)                                   \
  F(Dynamic_req_page_entity_name, text)                         \
  F(Used_for_record_change, boolean)                            \
  F(Independent, boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORKFLOW_EVENT)
}  // namespace bc2pg
