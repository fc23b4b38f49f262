/*
 * Expands the gl_account_category field list through BC2PG_DEFINE_TABLE inside namespace bc2pg.
 */
#include "bc/gl_account_category.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_GL_ACCOUNT_CATEGORY)
}  // namespace bc2pg
