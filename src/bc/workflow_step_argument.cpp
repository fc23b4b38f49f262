/*
 * Defines the workflow_step_argument table's code from its header's field list.
 */
#include "bc/workflow_step_argument.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_WORKFLOW_STEP_ARGUMENT)
}  // namespace bc2pg
