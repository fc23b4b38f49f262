/*
 * Defines the workflow_rule table's code from its header's field list.
 */
#include "bc/workflow_rule.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_WORKFLOW_RULE)
}  // namespace bc2pg
