/*
 * Instantiates the qox_workflow_log copier definitions from the header's field list.
 */
#include "bc/qox_workflow_log.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_QOX_WORKFLOW_LOG)
}  // namespace bc2pg
