#include "bc/bssi_memuser_security.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_MEMUSER_SECURITY)
}  // namespace bc2pg
