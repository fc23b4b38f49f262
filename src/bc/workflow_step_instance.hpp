// The workflow_step_instance table (BC table 1504): its record Workflow_step_instance and its copier, staged
// in q.bc_workflow_step_instance. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 1504, one F entry per column, with no renamed K entry. Id and Record_id are
// text here, while the step ids are integers. Created_date_time and Last_modified_date_time are
// the only date_time fields. Bssi_entity_id comes last, so the macros receive it after
// Sequence_no.
#define BC2PG_TABLE_WORKFLOW_STEP_INSTANCE(TABLE, F, K)                                 \
  TABLE(Workflow_step_instance, workflow_step_instance, 1504, "workflow_step_instance") \
  F(Id, text)                                                                           \
  F(Workflow_code, text)                                                                \
  F(Workflow_step_id, integer)                                                          \
  F(Description, text)                                                                  \
  F(Entry_point, boolean)                                                               \
  F(Record_id, text)                                                                    \
  F(Created_date_time, date_time)                                                       \
  F(Created_by_user_id, text)                                                           \
  F(Last_modified_date_time, date_time)                                                 \
  F(Last_modified_by_user_id, text)                                                     \
  F(Status, text)                                                                       \
  F(Previous_workflow_step_id, integer)                                                 \
  F(Next_workflow_step_id, integer)                                                     \
  F(Type, text)                                                                         \
  F(Function_name, text)                                                                \
  F(Argument, text)                                                                     \
  F(Original_workflow_code, text)                                                       \
  F(Original_workflow_step_id, integer)                                                 \
  F(Sequence_no, integer)                                                               \
  F(Bssi_entity_id, text)

namespace bc2pg {
// Declares, inside bc2pg, what the table macros derive from the list above. The source file that
// includes this header defines it from the same list, so the declaration and the definition cannot
// drift apart.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORKFLOW_STEP_INSTANCE)
}  // namespace bc2pg
