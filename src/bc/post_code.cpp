#include "bc/post_code.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_POST_CODE)
}  // namespace bc2pg
