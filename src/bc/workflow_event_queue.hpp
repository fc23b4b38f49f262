// The workflow_event_queue table (BC table 1522): its record Workflow_event_queue and its copier, staged in
// q.bc_workflow_event_queue. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WORKFLOW_EVENT_QUEUE(TABLE, F, K)                             \
  TABLE(Workflow_event_queue, workflow_event_queue, 1522, "workflow_event_queue") \
  F(Id, integer)                                                                  \
  F(Session_id, integer)                                                          \
  F(Step_record_id, text)                                                         \
  F(Record_id, text)                                                              \
  F(Status, text)                                                                 \
  F(Record_index, integer)                                                        \
  F(X_record_index, integer)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORKFLOW_EVENT_QUEUE)
}  // namespace bc2pg
