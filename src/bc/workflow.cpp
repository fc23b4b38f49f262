#include "bc/workflow.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_WORKFLOW)
}  // namespace bc2pg
