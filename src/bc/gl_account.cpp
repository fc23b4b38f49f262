#include "bc/gl_account.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_GL_ACCOUNT)
}  // namespace bc2pg
