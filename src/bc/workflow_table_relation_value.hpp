// The workflow_table_relation_value table (BC table 1506): its record Workflow_table_relation_value and its
// copier, staged in q.bc_workflow_table_relation_value. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

// Field list for table 1506. It has no K entry, so every column comes from a plain F entry.
// Workflow_step_instance_id, Value and Record_id are text, and the table and field ids are
// integers.
#define BC2PG_TABLE_WORKFLOW_TABLE_RELATION_VALUE(TABLE, F, K)                                               \
  TABLE(Workflow_table_relation_value, workflow_table_relation_value, 1506, "workflow_table_relation_value") \
  F(Workflow_step_instance_id, text)                                                                         \
  F(Workflow_code, text)                                                                                     \
  F(Workflow_step_id, integer)                                                                               \
  F(Table_id, integer)                                                                                       \
  F(Field_id, integer)                                                                                       \
  F(Related_table_id, integer)                                                                               \
  F(Related_field_id, integer)                                                                               \
  F(Value, text)                                                                                             \
  F(Record_id, text)

namespace bc2pg {
// Declares, inside bc2pg, what the table macros derive from the list above; the matching source
// file defines it from the same list.
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORKFLOW_TABLE_RELATION_VALUE)
}  // namespace bc2pg
