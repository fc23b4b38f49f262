/*
 * Expands gl_register's header list, including its date_only and time_only fields.
 */
#include "bc/gl_register.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_GL_REGISTER)
}  // namespace bc2pg
