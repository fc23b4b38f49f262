// The workflow_step_instance table (BC table 1504): its record Workflow_step_instance and its copier, staged
// in q.bc_workflow_step_instance. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WORKFLOW_STEP_INSTANCE(TABLE, F, K)                                 \
  TABLE(Workflow_step_instance, workflow_step_instance, 1504, "workflow_step_instance") \
  F(Id, Text)                                                                           \
  F(Workflow_code, Text)                                                                \
  F(Workflow_step_id, Integer)                                                          \
  F(Description, Text)                                                                  \
  F(Entry_point, Boolean)                                                               \
  F(Record_id, Text)                                                                    \
  F(Created_date_time, Date_time)                                                       \
  F(Created_by_user_id, Text)                                                           \
  F(Last_modified_date_time, Date_time)                                                 \
  F(Last_modified_by_user_id, Text)                                                     \
  F(Status, Text)                                                                       \
  F(Previous_workflow_step_id, Integer)                                                 \
  F(Next_workflow_step_id, Integer)                                                     \
  F(Type, Text)                                                                         \
  F(Function_name, Text)                                                                \
  F(Argument, Text)                                                                     \
  F(Original_workflow_code, Text)                                                       \
  F(Original_workflow_step_id, Integer)                                                 \
  F(Sequence_no, Integer)                                                               \
  F(Bssi_entity_id, Text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORKFLOW_STEP_INSTANCE)
}  // namespace bc2pg
