#include "bc/resource.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_RESOURCE)
}  // namespace bc2pg
