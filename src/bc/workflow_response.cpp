/*
 * Defines the workflow_response table's code from its header's field list.
 */
#include "bc/workflow_response.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_WORKFLOW_RESPONSE)
}  // namespace bc2pg
