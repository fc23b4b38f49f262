/*
 * Applies BC2PG_DEFINE_TABLE to the workflow_category list from its header.
 */
#include "bc/workflow_category.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_WORKFLOW_CATEGORY)
}  // namespace bc2pg
