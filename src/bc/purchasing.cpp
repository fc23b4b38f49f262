#include "bc/purchasing.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_PURCHASING)
}  // namespace bc2pg
