/*
 * Runs the workflow_event field list from its header through BC2PG_DEFINE_TABLE.
 */
#include "bc/workflow_event.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_WORKFLOW_EVENT)
}  // namespace bc2pg
