#include "bc/bssi_memuser_security_new_api.hpp"

namespace bc2pg {
BC2PG_DEFINE_TABLE(BC2PG_TABLE_BSSI_MEMUSER_SECURITY_NEW_API)
}  // namespace bc2pg
