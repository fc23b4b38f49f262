/*
 * Instantiates BC2PG_DEFINE_TABLE over the user_time_register column list from its header.
 */
#include "bc/user_time_register.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_USER_TIME_REGISTER)
}  // namespace bc2pg
