/*
 * Defines the workflow_table_relation table's code from its header's field list.
 */
#include "bc/workflow_table_relation.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_WORKFLOW_TABLE_RELATION)
}  // namespace bc2pg
