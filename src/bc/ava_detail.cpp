#include "bc/ava_detail.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_AVA_DETAIL)
}  // namespace bc2pg
