#include "bc/dimension.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_DIMENSION)
}  // namespace bc2pg
