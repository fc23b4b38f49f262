// The workflow_table_relation table (BC table 1505): its record Workflow_table_relation and its copier,
// staged in q.bc_workflow_table_relation. Declared once here; copier/table.hpp builds the rest.
#pragma once

#include "copier/table.hpp"

#define BC2PG_TABLE_WORKFLOW_TABLE_RELATION(TABLE, F, K)                                   \
  TABLE(Workflow_table_relation, workflow_table_relation, 1505, "workflow_table_relation") \
  F(Table_id, integer)                                                                     \
  F(Field_id, integer)                                                                     \
  F(Related_table_id, integer)                                                             \
  F(Related_field_id, integer)                                                             \
  F(Table_caption, text)                                                                   \
  F(Field_caption, text)                                                                   \
  F(Related_table_caption, text)                                                           \
  F(Related_field_caption, text)

namespace bc2pg {
BC2PG_DECLARE_TABLE(BC2PG_TABLE_WORKFLOW_TABLE_RELATION)
}  // namespace bc2pg
