/*
 * Defines the workflow_step_instance_archive table's code from its header's field list.
 */
#include "bc/workflow_step_instance_archive.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_WORKFLOW_STEP_INSTANCE_ARCHIVE)
}  // namespace bc2pg
