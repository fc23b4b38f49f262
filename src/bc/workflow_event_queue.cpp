/*
 * Defines the workflow_event_queue table's code from its header's field list.
 */
#include "bc/workflow_event_queue.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_WORKFLOW_EVENT_QUEUE)
}  // namespace bc2pg
