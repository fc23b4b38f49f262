#include "bc/item.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_ITEM)
}  // namespace bc2pg
