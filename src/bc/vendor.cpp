#include "bc/vendor.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_VENDOR)
}  // namespace bc2pg
