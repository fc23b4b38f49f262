#include "bc/user_setup.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_USER_SETUP)
}  // namespace bc2pg
