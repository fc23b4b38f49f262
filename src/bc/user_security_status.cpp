/*
 * Instantiates BC2PG_DEFINE_TABLE over the user_security_status column list from its header.
 */
#include "bc/user_security_status.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_USER_SECURITY_STATUS)
}  // namespace bc2pg
