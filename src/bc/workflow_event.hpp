// The workflow_event table (BC table 1520): its record Workflow_event and its copier, staged in
// q.bc_workflow_event. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WORKFLOW_EVENT(TABLE, F, K)                 \
  TABLE(Workflow_event, workflow_event, 1520, "workflow_event") \
  F(Function_name, Text)                                        \
  F(Table_id, Integer)                                          \
  F(Description, Text)                                          \
  F(Request_page_id, Integer)                                   \
  F(Dynamic_req_page_entity_name, Text)                         \
  F(Used_for_record_change, Boolean)                            \
  F(Independent, Boolean)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORKFLOW_EVENT)
}  // namespace bc2pg
