/*
 * Passes the gl_budget_name field list from its header to BC2PG_DEFINE_TABLE.
 */
#include "bc/gl_budget_name.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_GL_BUDGET_NAME)
}  // namespace bc2pg
