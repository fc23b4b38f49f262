#include "bc/bssi_logos.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_LOGOS)
}  // namespace bc2pg
