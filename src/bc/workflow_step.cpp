/*
 * Defines the workflow_step table's code from its header's field list.
 */
#include "bc/workflow_step.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_WORKFLOW_STEP)
}  // namespace bc2pg
