#include "bc/user_1.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_USER_1)
}  // namespace bc2pg
